/*
 * Prepares the folder a launch is timed in: the executable is copied beside the folder's files
 * and, for a positive row count, the database is filled by one SQL script that generates its rows
 * inside SQLite. The data module used for filling is local to the constructor, so it is destroyed
 * before a caller can start the copied executable.
 */
#include "launch_program_folder.h"

#include <filesystem>

#include "data/tdm.h"

namespace {
// Value i takes indicator i mod (indicators) and programme or speciality i mod (their count).
std::string GeneratedValues(int rows) {
  // The recursive query yields 0 before its WHERE is tested: 3 rows give i = 0, 1, 2, but a count
  // of 0 would still give one row, which is why the constructor returns early for it.
  const std::string count = std::to_string(rows);
  // Each k counts the smaller keys, so unique keys are numbered from 0 without gaps and a
  // remainder finds one match. For ВО, i = 17 gives 17 % 15 = 2, indicator '3.1'; a speciality of
  // level 4 makes it '3.1.4'.
  return "BEGIN;"
         "CREATE TEMP TABLE n AS WITH RECURSIVE k(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM k "
         "WHERE i + 1 < " +
         count +
         ") SELECT i FROM k;"
         "CREATE TEMP TABLE indicator AS SELECT ID_Nomer_Pokazatel AS number, "
         "(SELECT COUNT(*) FROM Pokazateli AS p WHERE p.ID_Nomer_Pokazatel < "
         "Pokazateli.ID_Nomer_Pokazatel) AS k FROM Pokazateli;"
         "CREATE TEMP TABLE programme AS SELECT ID_Progr_Podg AS id, FK_Tip_Progr AS type, "
         "(SELECT COUNT(*) FROM Progr_Podg AS p WHERE p.ID_Progr_Podg < Progr_Podg.ID_Progr_Podg) "
         "AS k FROM Progr_Podg;"
         "INSERT INTO Pokazateli_Org (FK_Org, FK_Nomer_Pokazat, FK_Spec, FK_Tip_Spec, Znachenie, "
         "God_Ycheta) SELECT '0123456789', indicator.number, programme.id, programme.type, "
         "CAST(i % 997 AS TEXT), '2018' FROM n "
         "JOIN indicator ON indicator.k = i % (SELECT COUNT(*) FROM indicator) "
         "JOIN programme ON programme.k = i % (SELECT COUNT(*) FROM programme);"
         "CREATE TEMP TABLE vo_indicator (number TEXT, k INTEGER);"
         "INSERT INTO vo_indicator VALUES ('2.1', 0), ('2.2', 1), ('3.1', 2), ('3.2', 3), "
         "('3.3', 4), ('3.4', 5), ('3.5', 6), ('3.6', 7), ('3.7', 8), ('3.8', 9), ('3.9', 10), "
         "('9.1', 11), ('9.2', 12), ('4', 13), ('5', 14);"
         "CREATE TEMP TABLE speciality AS SELECT ID_SpecVPO AS id, FK_Uroven AS level, "
         "(SELECT COUNT(*) FROM SpecVPO AS s WHERE s.ID_SpecVPO < SpecVPO.ID_SpecVPO) AS k "
         "FROM SpecVPO;"
         "INSERT INTO OSnPokazVPO (FK_Org, FK_Spec, FK_Uroven, FK_Nomer_Pokazatel, Znachenie) "
         "SELECT '0123456789', speciality.id, speciality.level, "
         "vo_indicator.number || '.' || speciality.level, CAST(i % 997 AS TEXT) FROM n "
         "JOIN vo_indicator ON vo_indicator.k = i % (SELECT COUNT(*) FROM vo_indicator) "
         "JOIN speciality ON speciality.k = i % (SELECT COUNT(*) FROM speciality);"
         "COMMIT;";
}
}  // namespace

LaunchProgramFolder::LaunchProgramFolder(int valueRows) {
  std::filesystem::copy_file(KVOTAR_EXECUTABLE, Executable());
  if (valueRows <= 0) return;
  TDM dm;
  dm.Connect(folder_.DatabasePath(), DatabasePasswordSetting());
  dm.ADOConnection1.Execute(GeneratedValues(valueRows));
}
