#include "spo_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "ui/data_grid.h"
#include "ui/lookup_combo.h"

int EventLog::Count(DataEvent event) const {
  return static_cast<int>(std::count(events.begin(), events.end(), event));
}

SpoWorkbook::SpoWorkbook(SingleValueQueries queries) {
  dm.Connect(folder.DatabasePath(), DatabasePasswordSetting());
  dm.OpenTables();
  dm.OpenQueries();

  dm.TOrg.Insert();
  dm.TOrg.SetFieldText("Name_org", "ГБПОУ Колледж");
  dm.TOrg.SetFieldText("Adress", "г. Вельдор");
  dm.TOrg.SetFieldText("Director", "Иванов И.И.");
  dm.TOrg.SetFieldText("INN", kTestInn);
  dm.TOrg.SetFieldText("Sokr", "Колледж");
  dm.TOrg.Post();
  dm.TOrg.Reopen();
  for (const char* number : {"10.1", "10.2", "11.2"}) {
    dm.TDop_Pokaz.Insert();
    dm.TDop_Pokaz.SetFieldText("FK_Org", kTestInn);
    dm.TDop_Pokaz.SetFieldText("FK_Nomer_Pokazat", number);
    dm.TDop_Pokaz.SetFieldText("Znachenie", "0");
    dm.TDop_Pokaz.SetFieldText("God_Ycheta", "2018");
    dm.TDop_Pokaz.Post();
  }
  dm.TDop_Pokaz.Reopen();
  if (queries == SingleValueQueries::Stale) return;
  for (Query* single : {&dm.QR10_1, &dm.QR10_2, &dm.QR11_2}) single->Reopen();
}

QPushButton& SpoWorkbook::Button(int number) {
  auto* button = form2.findChild<QPushButton*>(QString("sSpeedButton%1").arg(number));
  if (!button) qFatal("no sSpeedButton%d", number);
  return *button;
}

DataGrid& SpoWorkbook::Grid(int number) {
  auto* grid = form2.findChild<DataGrid*>(QString("DBGridEh%1").arg(number));
  if (!grid) qFatal("no DBGridEh%d", number);
  return *grid;
}

std::string SpoWorkbook::ProgrammeId(const std::string& code) {
  Dataset& programmes = dm.TProgr_Podg;
  const int codeField = programmes.FieldIndex("Kod_Progr");
  const int idField = programmes.FieldIndex("ID_Progr_Podg");
  for (int row = 0; row < programmes.RecordCount(); ++row)
    if (programmes.RowFieldText(row, codeField) == code)
      return programmes.RowFieldText(row, idField);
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
  const std::string id = table.FieldTextByName("ID_Pokazatel");
  table.Reopen();
  for (Query* grid : dm.SpoGridQueries()) grid->Reopen();
  return id;
}

void SpoWorkbook::ChooseProgramme(LookupCombo& lookup, const QString& shown) {
  const int index = lookup.findText(shown);
  if (index < 0) qFatal("programme %s not listed", qPrintable(shown));
  lookup.setCurrentIndex(index);
  emit lookup.activated(index);
}

void SpoWorkbook::TypeValue(const QString& text) {
  form3.Edit1->clear();
  QTest::keyClicks(form3.Edit1, text);
}

std::string SpoWorkbook::StoredField(const std::string& id, const std::string& column) {
  Dataset& table = dm.TPokaz_Org;
  const int key = table.FieldIndex("ID_Pokazatel");
  const int field = table.FieldIndex(column);
  for (int row = 0; row < table.RecordCount(); ++row)
    if (table.RowFieldText(row, key) == id) return table.RowFieldText(row, field);
  return {};
}

int SpoWorkbook::StoredRows() {
  dm.TPokaz_Org.Reopen();
  return dm.TPokaz_Org.RecordCount();
}

void RefuseWrites(TDM& dm, const std::string& table, const std::string& operation) {
  dm.ADOConnection1.Execute("CREATE TRIGGER refuse_" + operation + " BEFORE " + operation + " ON " +
                            table + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
}
