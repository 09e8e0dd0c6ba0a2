/*
 * Sets up the workbook and its dialog on a seeded database and gives tests short ways to reach
 * widgets by number and rows by key. Rows are written through the data module's own tables, past
 * the forms, so the table and the grid queries are re-opened afterwards to make the forms see
 * them.
 */
#include "vo_fixture.h"

#include <QPushButton>

#include "support/data_module_seed.h"
#include "ui/data_edit.h"
#include "ui/data_grid.h"

namespace {
constexpr const char* kValueColumns[] = {"1_1",  "1_2",  "1_3",  "1_4",  "2_3",  "6_1",  "6_2",
                                         "6_3",  "7_1",  "7_2",  "7_3",  "7_4",  "8_1",  "8_2",
                                         "9_3",  "10_1", "10_2", "10_3", "11_1", "11_2", "11_3",
                                         "12_1", "12_2", "12_3", "13_1", "13_2"};
}  // namespace

VoWorkbook::VoWorkbook(SeedRow seed) {
  StartDataModule(dm, folder.DatabasePath());
  AddTestOrganisation(dm, {"ФГБОУ ВО Университет", "", "Петров П.П.", kVoInn, "Университет"});
  // Without the seed row the organisation exists but PokazVPO has no row for it.
  if (seed == SeedRow::Missing) return;
  dm.TPokaz_VPO.Insert();
  dm.TPokaz_VPO.SetFieldText("FK_Org", kVoInn);
  for (const char* column : kValueColumns) dm.TPokaz_VPO.SetFieldText(column, "0");
  dm.TPokaz_VPO.Post();
  dm.TPokaz_VPO.Reopen();
}

QPushButton& VoWorkbook::Button(int number) {
  return Named<QPushButton>(form5, QString("sSpeedButton%1").arg(number));
}

DataGrid& VoWorkbook::Grid(int number) {
  return Named<DataGrid>(form5, QString("DBGridEh%1").arg(number));
}

DataEdit& VoWorkbook::SingleValue(int number) {
  return Named<DataEdit>(form5, QString("sDBEdit%1").arg(number));
}

std::string VoWorkbook::AddStoredRow(const std::string& number, int level, const std::string& code,
                                     const std::string& value) {
  Dataset& table = dm.TOsnPokaz_VPO;
  table.Insert();
  table.SetFieldText("FK_Org", kVoInn);
  table.SetFieldText("FK_Spec", code);
  table.SetFieldInt("FK_Uroven", level);
  table.SetFieldText("FK_Nomer_Pokazatel", number);
  table.SetFieldText("Znachenie", value);
  table.Post();
  // The key is read while the posted row is still current; the re-open below may leave the table
  // on another row.
  const std::string id = table.FieldTextByName("ID_Pokazat");
  table.Reopen();
  for (Query* grid : dm.VoGridQueries()) grid->Reopen();
  return id;
}

std::string VoWorkbook::Speciality(int level, int n) {
  Dataset& specialities = dm.TSpec_VPO;
  const int levelField = specialities.FieldIndex("FK_Uroven");
  const int codeField = specialities.FieldIndex("ID_SpecVPO");
  // `n` is lowered only on rows of the wanted level, since && stops at a mismatch. With n = 1 the
  // first match is passed over and the second returned.
  for (int row = 0; row < specialities.RecordCount(); ++row)
    if (specialities.RowFieldText(row, levelField) == std::to_string(level) && n-- == 0)
      return specialities.RowFieldText(row, codeField);
  qFatal("no speciality of level %d", level);
}

void VoWorkbook::TypeValue(const QString& text) { TypeInto(*form6.Edit1, text); }

std::string VoWorkbook::StoredField(const std::string& id, const std::string& column) {
  return RowField(dm.TOsnPokaz_VPO, "ID_Pokazat", id, column);
}

int VoWorkbook::StoredRows() {
  // The re-open makes the count come from the database; it also drops an unposted edit of this
  // table.
  dm.TOsnPokaz_VPO.Reopen();
  return dm.TOsnPokaz_VPO.RecordCount();
}

std::string VoWorkbook::StoredSingleValue(const std::string& column) {
  // A dataset of its own, so that what the workbook holds unposted stays as it is.
  TableDataset stored(dm.ADOConnection1, "stored", "PokazVPO");
  stored.Open();
  return stored.FieldTextByName(column);
}

void VoWorkbook::DeleteBehindTheBack(Dataset& table, const std::string& filter) {
  // The filter has to be on before Delete, which removes the current row only, and goes off again
  // so that later reads see the whole table.
  table.SetFilter(filter);
  table.SetFiltered(true);
  table.Delete();
  table.SetFiltered(false);
}
