/*
 * Builds a workbook on a database of its own and gives the tests direct access to what it stores.
 * The constructor opens the data module, adds one organisation and then its three single-value
 * rows. After that, tests seed rows or press buttons and read the result back through the same
 * data module. Queries show new rows only after a reopen, so the helpers that write also reopen.
 */
#include "spo_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "support/data_module_seed.h"
#include "ui/data_grid.h"

int EventLog::Count(DataEvent event) const {
  return static_cast<int>(std::count(events.begin(), events.end(), event));
}

SpoWorkbook::SpoWorkbook(SingleValueQueries queries) {
  StartDataModule(dm, folder.DatabasePath());
  AddTestOrganisation(dm, {"ГБПОУ Колледж", "г. Вельдор", "Иванов И.И.", kTestInn, "Колледж"});
  for (const char* number : {"10.1", "10.2", "11.2"}) {
    dm.TDop_Pokaz.Insert();
    dm.TDop_Pokaz.SetFieldText("FK_Org", kTestInn);
    dm.TDop_Pokaz.SetFieldText("FK_Nomer_Pokazat", number);
    dm.TDop_Pokaz.SetFieldText("Znachenie", "0");
    dm.TDop_Pokaz.SetFieldText("God_Ycheta", "2018");
    dm.TDop_Pokaz.Post();
  }
  dm.TDop_Pokaz.Reopen();
  // Stale leaves these queries on the result they had before the rows above were posted, so they
  // hold no row.
  if (queries == SingleValueQueries::Stale) return;
  for (Query* single : {&dm.QR10_1, &dm.QR10_2, &dm.QR11_2}) single->Reopen();
}

QPushButton& SpoWorkbook::Button(int number) {
  return Named<QPushButton>(form2, QString("sSpeedButton%1").arg(number));
}

DataGrid& SpoWorkbook::Grid(int number) {
  return Named<DataGrid>(form2, QString("DBGridEh%1").arg(number));
}

std::string SpoWorkbook::ProgrammeId(const std::string& code) {
  Dataset& programmes = dm.TProgr_Podg;
  const int codeField = programmes.FieldIndex("Kod_Progr");
  const int idField = programmes.FieldIndex("ID_Progr_Podg");
  for (int row = 0; row < programmes.RecordCount(); ++row)
    if (programmes.RowFieldText(row, codeField) == code)
      return programmes.RowFieldText(row, idField);
  // qFatal ends the program, so an unknown code never returns an empty key to SeedRow, where
  // std::stoll would throw.
  qFatal("no programme %s", code.c_str());
}

std::string SpoWorkbook::SeedRow(const char* indicator, int type, const std::string& code,
                                 const std::string& value) {
  Dataset& table = dm.TPokaz_Org;
  table.Insert();
  table.SetFieldText("FK_Org", kTestInn);
  table.SetFieldText("FK_Nomer_Pokazat", indicator);
  table.SetFieldInt("FK_Spec", std::stoll(ProgrammeId(code)));
  table.SetFieldText("Znachenie", value);
  table.SetFieldText("God_Ycheta", "2018");
  table.SetFieldInt("FK_Tip_Spec", type);
  table.Post();
  // The key is read while the posted row is still current, because the reopen below may move the
  // cursor.
  const std::string id = table.FieldTextByName("ID_Pokazatel");
  table.Reopen();
  for (Query* grid : dm.SpoGridQueries()) grid->Reopen();
  return id;
}

void SpoWorkbook::TypeValue(const QString& text) { TypeInto(*form3.Edit1, text); }

std::string SpoWorkbook::StoredField(const std::string& id, const std::string& column) {
  return RowField(dm.TPokaz_Org, "ID_Pokazatel", id, column);
}

int SpoWorkbook::StoredRows() {
  // Reopening first makes the count, and later StoredField calls, reflect the database instead of
  // an older result.
  dm.TPokaz_Org.Reopen();
  return dm.TPokaz_Org.RecordCount();
}
