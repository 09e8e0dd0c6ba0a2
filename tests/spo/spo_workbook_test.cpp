// The workbook's handler families: add, edit, delete and the single-value save.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "spo/spo_grids.h"
#include "spo_fixture.h"
#include "ui/data_edit.h"
#include "ui/data_grid.h"
#include "ui/lookup_combo.h"

namespace {
// Representative grids: a type-1 grid, a type-2 grid, grid 35 (type 2 only) and a sports grid.
struct GridCase {
  const char* tag;
  int selector;
  int grid;
  const char* indicator;
  int type;
  int add, edit, remove;
  const char* code;  // a programme of the grid's type
};
const GridCase kGridCases[] = {
    {"type 1", 3, 3, "2.1", 1, 7, 8, 9, "08.01.01"},
    {"type 2", 8, 8, "2.3", 2, 19, 20, 21, "05.02.01"},
    {"indicator 7", 35, 35, "7", 2, 103, 104, 105, "05.02.02"},
    {"sports", 20, 17, "3.6", 2, 51, 50, 49, "49.02.01"},
};

// The programme types of the programmes Q_Spec_sluj lists.
std::vector<std::string> ListedTypes(TDM& dm) { return ColumnTexts(dm.Q_Spec_sluj, 1); }
}  // namespace

class SpoWorkbookTest : public QObject {
  Q_OBJECT
 private slots:
  void addPreparesTheDialogForItsGrid_data() { AddCaseRows(kGridCases); }
  void addPreparesTheDialogForItsGrid() {
    QFETCH(int, index);
    const GridCase& c = kGridCases[index];
    SpoWorkbook w;
    w.form3.Edit1->setText("7");
    w.Button(c.add).click();

    QVERIFY(w.form3.isVisible());
    QCOMPARE(w.form3.windowTitle(), QString("Добавить запись"));
    QCOMPARE(w.form3.Edit2->text(), QString("0"));
    QCOMPARE(w.form3.Edit3->text(), QString::number(c.type));
    QCOMPARE(w.form3.Edit4->text(), QString(c.indicator));
    QCOMPARE(w.form3.Edit5->text(), QString::number(c.selector));
    QCOMPARE(w.form3.Edit1->text(), QString("7"));
    // Only programmes of the grid's type are listed, all of them in both lookups.
    const std::vector<std::string> types = ListedTypes(w.dm);
    QVERIFY(!types.empty());
    for (const std::string& type : types) QCOMPARE(type, std::to_string(c.type));
    QCOMPARE(w.form3.sDBLookupComboBox1->count(), static_cast<int>(types.size()));
    QCOMPARE(w.form3.sDBLookupComboBox2->count(), static_cast<int>(types.size()));
    QVERIFY(w.messages.shown.empty());
  }

  void addedRowAppearsInItsGridOnly_data() { AddCaseRows(kGridCases); }
  void addedRowAppearsInItsGridOnly() {
    QFETCH(int, index);
    const GridCase& c = kGridCases[index];
    SpoWorkbook w;
    const int before = w.StoredRows();
    w.Button(c.add).click();
    ChooseInLookup(*w.form3.sDBLookupComboBox1, c.code);
    w.TypeValue("12,5");
    w.form3.sBitBtn1->click();

    QVERIFY(w.messages.shown.empty());
    QVERIFY(!w.form3.isVisible());
    QVERIFY(w.form3.Edit1->text().isEmpty());
    QCOMPARE(w.StoredRows(), before + 1);
    DataGrid& grid = w.Grid(c.grid);
    QCOMPARE(grid.model()->rowCount(), 1);
    QCOMPARE(grid.model()->index(0, 0).data().toString(), QString(c.code));
    QCOMPARE(grid.model()->index(0, 2).data().toString(), QString("12,5"));
    const std::string id = grid.ColumnText(0);
    QCOMPARE(w.StoredField(id, "FK_Org"), std::string(kTestInn));
    QCOMPARE(w.StoredField(id, "FK_Nomer_Pokazat"), std::string(c.indicator));
    QCOMPARE(w.StoredField(id, "FK_Spec"), w.ProgrammeId(c.code));
    QCOMPARE(w.StoredField(id, "God_Ycheta"), std::string("2018"));
    QCOMPARE(w.StoredField(id, "FK_Tip_Spec"), std::to_string(c.type));
    for (int other = 1; other <= kSpoGridCount; ++other)
      if (other != c.selector) QCOMPARE(w.GridQuery(other).RecordCount(), 0);
  }

  // The programme chosen last stays in the lookups for the next add of the same type.
  void addKeepsTheLastProgramme() {
    SpoWorkbook w;
    w.Button(19).click();
    ChooseInLookup(*w.form3.sDBLookupComboBox2, "Гидрология");
    w.TypeValue("3");
    w.form3.sBitBtn1->click();
    w.Button(103).click();
    QCOMPARE(w.form3.sDBLookupComboBox1->currentText(), QString("05.02.02"));
    QCOMPARE(w.form3.sDBLookupComboBox2->currentText(), QString("Гидрология"));
    // A list of the other type does not hold it: both lookups show nothing, and keep the key.
    w.Button(7).click();
    QCOMPARE(w.form3.sDBLookupComboBox1->currentIndex(), -1);
    QCOMPARE(w.form3.sDBLookupComboBox2->currentIndex(), -1);
    w.Button(19).click();
    QCOMPARE(w.form3.sDBLookupComboBox1->currentText(), QString("05.02.02"));
  }

  void editLoadsTheRowAndItsTypesList_data() { AddCaseRows(kGridCases); }
  void editLoadsTheRowAndItsTypesList() {
    QFETCH(int, index);
    const GridCase& c = kGridCases[index];
    SpoWorkbook w;
    w.SeedRow(c.indicator, c.type, c.code, "1");
    const std::string id = w.SeedRow(c.indicator, c.type, c.code, "2,5");
    // Whatever type was listed last, the edit lists its own.
    w.Button(c.type == 1 ? 19 : 7).click();
    w.form3.Edit3->setText("t");
    w.form3.Edit4->setText("n");
    w.Grid(c.grid).selectRow(1);
    w.Button(c.edit).click();

    QVERIFY(w.form3.isVisible());
    QCOMPARE(w.form3.windowTitle(), QString("Редактировать запись"));
    QCOMPARE(w.form3.Edit2->text(), QString("1"));
    QCOMPARE(w.form3.EditedRowKey(), id);
    QCOMPARE(w.form3.sDBLookupComboBox1->currentText(), QString(c.code));
    QCOMPARE(w.form3.sDBLookupComboBox2->KeyValue(), w.ProgrammeId(c.code));
    QVERIFY(!w.form3.sDBLookupComboBox2->currentText().isEmpty());
    QCOMPARE(w.form3.Edit1->text(), QString("2,5"));
    QCOMPARE(w.form3.Edit5->text(), QString::number(c.selector));
    QCOMPARE(w.form3.Edit3->text(), QString("t"));
    QCOMPARE(w.form3.Edit4->text(), QString("n"));
  }

  // The row opened for editing is the one updated, wherever the grid cursor went meanwhile.
  void editUpdatesTheRowItOpened() {
    SpoWorkbook w;
    const std::string first = w.SeedRow("2.3", 2, "05.02.01", "1");
    const std::string second = w.SeedRow("2.3", 2, "05.02.01", "2");
    w.Grid(8).selectRow(1);
    w.Button(20).click();
    w.Grid(8).selectRow(0);
    ChooseInLookup(*w.form3.sDBLookupComboBox2, "Метеорология");
    w.TypeValue("20");
    w.form3.sBitBtn1->click();

    QVERIFY(w.messages.shown.empty());
    QVERIFY(!w.form3.isVisible());
    w.StoredRows();
    QCOMPARE(w.StoredField(second, "Znachenie"), std::string("20"));
    QCOMPARE(w.StoredField(second, "FK_Spec"), w.ProgrammeId("05.02.03"));
    QCOMPARE(w.StoredField(second, "FK_Nomer_Pokazat"), std::string("2.3"));
    QCOMPARE(w.StoredField(second, "God_Ycheta"), std::string("2018"));
    QCOMPARE(w.StoredField(first, "Znachenie"), std::string("1"));
    QCOMPARE(w.StoredField(first, "FK_Spec"), w.ProgrammeId("05.02.01"));
    QVERIFY(!w.dm.TPokaz_Org.Filtered());
  }

  void editOnAnEmptyGridDoesNothing() {
    SpoWorkbook w;
    w.SeedRow("2.1", 2, "05.02.01", "1");  // the neighbour grid on the same tab
    w.Button(8).click();
    QVERIFY(!w.form3.isVisible());
    QVERIFY(w.messages.shown.empty());
  }

  void deleteAsksAndRemovesTheCurrentRow_data() { AddCaseRows(kGridCases); }
  void deleteAsksAndRemovesTheCurrentRow() {
    QFETCH(int, index);
    const GridCase& c = kGridCases[index];
    SpoWorkbook w;
    const std::string kept = w.SeedRow(c.indicator, c.type, c.code, "1");
    const std::string removed = w.SeedRow(c.indicator, c.type, c.code, "2");
    w.Grid(c.grid).selectRow(1);

    w.messages.answers = {false};
    w.Button(c.remove).click();
    QCOMPARE(w.messages.Texts(), std::vector<std::string>{"Действительно хотите удалить запись?"});
    QCOMPARE(w.messages.shown[0].kind, ScriptedMessages::Kind::Warning);
    QCOMPARE(w.StoredRows(), 2);
    QCOMPARE(w.Grid(c.grid).model()->rowCount(), 2);

    w.messages.Clear();
    w.Grid(c.grid).selectRow(1);
    w.Button(c.remove).click();
    QCOMPARE(w.StoredRows(), 1);
    QVERIFY(w.StoredField(removed, "Znachenie").empty());
    QCOMPARE(w.StoredField(kept, "Znachenie"), std::string("1"));
    QCOMPARE(w.Grid(c.grid).model()->rowCount(), 1);
    QVERIFY(!w.dm.TPokaz_Org.Filtered());

    // The last row: then the grid is empty, delete tells so and edit does nothing.
    w.Button(c.remove).click();
    QCOMPARE(w.Grid(c.grid).model()->rowCount(), 0);
    w.messages.Clear();
    w.Button(c.remove).click();
    QCOMPARE(w.messages.Texts(), std::vector<std::string>{"Нет записи для удаления!!!"});
    QCOMPARE(w.messages.shown[0].kind, ScriptedMessages::Kind::Information);
    w.Button(c.edit).click();
    QVERIFY(!w.form3.isVisible());
    QCOMPARE(w.StoredRows(), 0);
  }

  // Each delete button looks at its own grid, whatever the other grids of the tab hold.
  void deleteOnAnEmptyGridLeavesTheNeighbour() {
    SpoWorkbook w;
    w.SeedRow("2.1", 2, "05.02.01", "1");  // grid 4, beside grid 3 on the tab
    w.Button(9).click();
    QCOMPARE(w.messages.Texts(), std::vector<std::string>{"Нет записи для удаления!!!"});
    QCOMPARE(w.StoredRows(), 1);
  }

  void singleValueSaveWritesItsOwnRowOnly() {
    SpoWorkbook w;
    QCOMPARE(w.form2.sDBEdit1->text(), QString("0"));
    QTest::keyClicks(w.form2.sDBEdit2, "77");
    w.form2.sDBEdit1->clear();
    w.form2.sDBEdit1->insert("45 тыс.");  // as typed: no check of its form
    w.Button(124).click();

    QVERIFY(w.messages.shown.empty());
    QCOMPARE(w.dm.QR10_1.FieldTextByName("Znachenie"), std::string("45 тыс."));
    QCOMPARE(w.form2.sDBEdit1->text(), QString("45 тыс."));
    QCOMPARE(w.form2.sDBEdit2->text(), QString("077"));  // typed, not saved, still shown
    w.dm.QR10_2.Reopen();
    w.dm.QR11_2.Reopen();
    QCOMPARE(w.dm.QR10_2.FieldTextByName("Znachenie"), std::string("0"));
    QCOMPARE(w.dm.QR11_2.FieldTextByName("Znachenie"), std::string("0"));
    QCOMPARE(w.dm.TDop_Pokaz.RecordCount(), 3);
    QVERIFY(!w.dm.TDop_Pokaz.Filtered());
    QCOMPARE(w.dm.QR10_1.State(), DatasetState::Browse);
  }

  // Right after the profile's first save the field's query has no row yet: the typed value is
  // saved into the seed row all the same, and then shown from it.
  void singleValueCanBeSavedBeforeItsQueryShowsARow() {
    SpoWorkbook w(SpoWorkbook::SingleValueQueries::Stale);
    QCOMPARE(w.dm.QR10_2.RecordCount(), 0);
    QTest::keyClicks(w.form2.sDBEdit2, "31500");
    w.Button(125).click();
    QVERIFY(w.messages.shown.empty());
    QCOMPARE(w.dm.QR10_2.FieldTextByName("Znachenie"), std::string("31500"));
    QCOMPARE(w.form2.sDBEdit2->text(), QString("31500"));
  }

  void emptySingleValueIsNotSaved() {
    SpoWorkbook w;
    w.form2.sDBEdit3->selectAll();
    QTest::keyClick(w.form2.sDBEdit3, Qt::Key_Delete);
    w.Button(132).click();
    QCOMPARE(w.messages.Texts(), std::vector<std::string>{"Нельзя сохранять пустой параметр!"});
    QVERIFY(!w.dm.TDop_Pokaz.Filtered());
    w.dm.QR11_2.Reopen();
    QCOMPARE(w.dm.QR11_2.FieldTextByName("Znachenie"), std::string("0"));
  }

  // A failed step leaves the table unfiltered and with no pending edit.
  void failedWritesLeaveTheTablesClean() {
    SpoWorkbook w;
    w.SeedRow("2.1", 1, "08.01.01", "1");
    RefuseWrites(w.dm.ADOConnection1, "Pokazateli_Org", "DELETE");
    w.Button(9).click();
    QCOMPARE(w.messages.shown.back().kind, ScriptedMessages::Kind::Error);
    QVERIFY(!w.dm.TPokaz_Org.Filtered());
    QCOMPARE(w.dm.TPokaz_Org.RecordCount(), 1);

    RefuseWrites(w.dm.ADOConnection1, "Dop_Pokaz", "UPDATE");
    QTest::keyClicks(w.form2.sDBEdit1, "5");
    w.messages.Clear();
    w.Button(124).click();
    QCOMPARE(w.messages.shown.size(), size_t{1});
    QCOMPARE(w.messages.shown[0].kind, ScriptedMessages::Kind::Error);
    QVERIFY(!w.dm.TDop_Pokaz.Filtered());
    QCOMPARE(w.dm.TDop_Pokaz.State(), DatasetState::Browse);
    QCOMPARE(w.dm.TDop_Pokaz.RecordCount(), 3);
  }

  // A row deleted behind the grid's back is reported, and nothing else is touched.
  void deletingAVanishedRowIsReported() {
    SpoWorkbook w;
    const std::string id = w.SeedRow("2.1", 1, "08.01.01", "1");
    w.dm.TPokaz_Org.SetFilter("ID_Pokazatel=" + id);
    w.dm.TPokaz_Org.SetFiltered(true);
    w.dm.TPokaz_Org.Delete();
    w.dm.TPokaz_Org.SetFiltered(false);
    w.Button(9).click();
    QCOMPARE(w.messages.shown.back().kind, ScriptedMessages::Kind::Error);
    QVERIFY(!w.dm.TPokaz_Org.Filtered());
  }

  // The save of a single value whose seed row is gone writes nothing and says so.
  void singleValueWithoutItsSeedRowIsReported() {
    SpoWorkbook w;
    QTest::keyClicks(w.form2.sDBEdit2, "9");
    w.dm.TDop_Pokaz.SetFilter("FK_Nomer_Pokazat=10.2");
    w.dm.TDop_Pokaz.SetFiltered(true);
    w.dm.TDop_Pokaz.Delete();
    w.dm.TDop_Pokaz.SetFiltered(false);
    w.Button(125).click();
    QCOMPARE(w.messages.shown.size(), size_t{1});
    QCOMPARE(w.messages.shown[0].kind, ScriptedMessages::Kind::Error);
    w.dm.TDop_Pokaz.Reopen();
    QCOMPARE(w.dm.TDop_Pokaz.RecordCount(), 2);
    QVERIFY(!w.dm.TDop_Pokaz.Filtered());
  }
};

QTEST_MAIN(SpoWorkbookTest)
#include "spo_workbook_test.moc"
