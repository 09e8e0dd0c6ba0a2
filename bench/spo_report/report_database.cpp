/*
 * Starts the data module on a fresh database, then adds the organisation before the records that
 * copy its INN.
 */
#include "report_database.h"

#include "generated_records.h"
#include "support/data_module_seed.h"

ReportDatabase::ReportDatabase(int records) {
  StartDataModule(dm, folder.DatabasePath());
  AddTestOrganisation(dm, {"ГБПОУ «Вельдорский технологический колледж»", "",
                           "Петрова Анна Сергеевна", "7701234567", "ВТК"});
  AddGeneratedRecords(dm, records);
}
