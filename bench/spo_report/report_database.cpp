#include "report_database.h"

#include "generated_records.h"

ReportDatabase::ReportDatabase(int records) {
  dm.Connect(folder.DatabasePath(), DatabasePasswordSetting());
  dm.OpenTables();
  dm.OpenQueries();
  dm.TOrg.Insert();
  dm.TOrg.SetFieldText("Name_org", "ГБПОУ «Вельдорский технологический колледж»");
  dm.TOrg.SetFieldText("Director", "Петрова Анна Сергеевна");
  dm.TOrg.SetFieldText("INN", "7701234567");
  dm.TOrg.SetFieldText("Sokr", "ВТК");
  dm.TOrg.Post();
  dm.TOrg.Reopen();
  AddGeneratedRecords(dm, records);
}
