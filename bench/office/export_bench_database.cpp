/*
 * Fills a fresh database for the export benchmarks in a single script: the organisation, its three
 * single values, then the generated rows. The rows are made inside SQLite from ranked copies of
 * the reference tables, which are dropped again before the commit.
 */
#include "export_bench_database.h"

#include <string>

namespace {
// The INN here is repeated as FK_Org in the generated rows and passed to RunSpoExport by the
// callers, so it must change in all these places together.
constexpr const char* kOrganisation =
    "INSERT INTO Organisation (Name_org, Adress, Director, INN, Sokr) VALUES ("
    "'Государственное бюджетное профессиональное образовательное учреждение «Колледж № 1»', "
    "'г. Москва, ул. Ленина, д. 1', 'Иванов Иван Иванович', '0123456789', 'Колледж № 1');"
    "INSERT INTO Dop_Pokaz (FK_Org, FK_Nomer_Pokazat, Znachenie, God_Ycheta) VALUES "
    "('0123456789', '10.1', '12', '2018'), ('0123456789', '10.2', '3,5', '2018'), "
    "('0123456789', '11.2', '40', '2018');";

// Row i takes indicator i mod (indicators) and programme i mod (programmes); every tenth value
// has a decimal comma.
std::string GeneratedRows(int rows) {
  // Row 110 gets '13,5' (110 % 10 = 0, 110 % 97 = 13) and row 1005 gets '8' (1005 % 997).
  return "CREATE TEMP TABLE indicator AS SELECT ID_Nomer_Pokazatel AS number, "
         "(SELECT COUNT(*) FROM Pokazateli AS p WHERE p.ID_Nomer_Pokazatel < "
         "Pokazateli.ID_Nomer_Pokazatel) AS k FROM Pokazateli;"
         "CREATE TEMP TABLE programme AS SELECT ID_Progr_Podg AS id, FK_Tip_Progr AS type, "
         "(SELECT COUNT(*) FROM Progr_Podg AS p WHERE p.ID_Progr_Podg < Progr_Podg.ID_Progr_Podg) "
         "AS k FROM Progr_Podg;"
         "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < " +
         std::to_string(rows) +
         ") INSERT INTO Pokazateli_Org (FK_Org, FK_Nomer_Pokazat, FK_Spec, FK_Tip_Spec, "
         "Znachenie, God_Ycheta) "
         "SELECT '0123456789', indicator.number, programme.id, programme.type, "
         "CASE WHEN i % 10 = 0 THEN (i % 97) || ',5' ELSE CAST(i % 997 AS TEXT) END, '2018' "
         "FROM n JOIN indicator ON indicator.k = i % (SELECT COUNT(*) FROM indicator) "
         "JOIN programme ON programme.k = i % (SELECT COUNT(*) FROM programme);"
         "DROP TABLE indicator; DROP TABLE programme;";
}
}  // namespace

ExportBenchDatabase::ExportBenchDatabase(int rows) {
  // `folder` is declared before `dm`, so it exists when the path is asked for and outlives the
  // data module at destruction.
  dm.Connect(folder.DatabasePath(), DatabasePasswordSetting());
  dm.ADOConnection1.Execute("BEGIN;" + std::string(kOrganisation) + GeneratedRows(rows) +
                            "COMMIT;");
  // The export re-opens its two queries itself and reads no table.
}
