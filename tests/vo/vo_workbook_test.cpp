// The workbook's grid handler families: add, edit and delete.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/data_grid.h"
#include "ui/lookup_combo.h"
#include "vo/vo_grids.h"
#include "vo_fixture.h"

namespace {
// One grid per level; "Раздел 3.1" holds indicator 3.2, indicator 4 has no sub-number.
struct GridCase {
  const char* tag;
  // Compared with Query::Name() to leave this grid's own query out of the loop that expects the
  // others to be empty, so it must match that name exactly.
  const char* query;
  const char* number;
  // Expected in Edit4 and in the stored FK_Uroven, and also the level QVSpec must be narrowed to
  // when the dialog opens.
  int level;
  int grid;
  // Button numbers, taken in the order add, edit, remove. They need not ascend: in the level 4 row
  // 203 adds, 202 edits and 201 removes.
  int add, edit, remove;
};
const GridCase kGridCases[] = {
    {"Раздел 2, level 1", "QV_2_1_1", "2.1.1", 1, 3, 7, 8, 9},
    {"Раздел 3.1, level 2", "QV_3_2_2", "3.2.2", 2, 19, 40, 41, 42},
    {"Раздел 4, level 3", "QV_4_3", "4.3", 3, 56, 174, 175, 178},
    {"Раздел 9.1, level 4", "QV_9_2_4", "9.2.4", 4, 62, 203, 202, 201},
};

// The levels of the specialities QVSpec lists.
std::vector<std::string> ListedLevels(TDM& dm) { return ColumnTexts(dm.QVSpec, 2); }
}  // namespace

// Qt Test runs the private slots one by one and calls a slot with a matching _data name first, to
// get its rows. Each test builds its own VoWorkbook, so the row counts below start from that
// fixture alone. Where a test takes rows from kGridCases, the same steps run once per level, which
// catches a button wired to the wrong grid, number or level.
class VoWorkbookTest : public QObject {
  Q_OBJECT
 private slots:
  void addPreparesTheDialogForItsGrid_data() { AddCaseRows(kGridCases); }
  void addPreparesTheDialogForItsGrid() {
    QFETCH(int, index);
    const GridCase& c = kGridCases[index];
    VoWorkbook w;
    w.profile.inn = "1111111111";  // typed into the profile, not saved
    // Marker values: add must leave both edits alone, so they have to differ from anything the
    // handler could plausibly write.
    w.form6.Edit1->setText("7");
    w.form6.Edit5->setText("42");
    w.Button(c.add).click();

    QVERIFY(w.form6.isVisible());
    QCOMPARE(w.form6.windowTitle(), QString("Добавить запись"));
    // Edit6 tells the two uses of the dialog apart: "0" after an add press, "1" after an edit
    // press.
    QCOMPARE(w.form6.Edit6->text(), QString("0"));
    // Still the stored INN, not the "1111111111" set on the profile above, so the handler must not
    // read the unsaved profile value.
    QCOMPARE(w.form6.Edit2->text(), QString(kVoInn));
    QCOMPARE(w.form6.Edit3->text(), QString(c.number));
    QCOMPARE(w.form6.Edit4->text(), QString::number(c.level));
    // Neither the value nor the row key is touched.
    QCOMPARE(w.form6.Edit1->text(), QString("7"));
    QCOMPARE(w.form6.Edit5->text(), QString("42"));
    const std::vector<std::string> levels = ListedLevels(w.dm);
    // Without this check the loop below would pass on an empty list.
    QVERIFY(!levels.empty());
    for (const std::string& level : levels) QCOMPARE(level, std::to_string(c.level));
    QCOMPARE(w.form6.sDBLookupComboBox1->count(), static_cast<int>(levels.size()));
    QCOMPARE(w.form6.sDBLookupComboBox2->count(), static_cast<int>(levels.size()));
    QVERIFY(w.messages.shown.empty());
  }

  void addedRowAppearsInItsGridOnly_data() { AddCaseRows(kGridCases); }
  void addedRowAppearsInItsGridOnly() {
    QFETCH(int, index);
    const GridCase& c = kGridCases[index];
    VoWorkbook w;
    const std::string code = w.Speciality(c.level, 1);
    w.Button(c.add).click();
    ChooseInLookup(*w.form6.sDBLookupComboBox1, QString::fromStdString(code));
    w.TypeValue("12,5");
    w.form6.sBitBtn1->click();

    QVERIFY(w.messages.shown.empty());
    QVERIFY(!w.form6.isVisible());
    // The four edits an add fills or reads for the record are emptied after a save. Edit5 and
    // Edit6 are not part of this check.
    for (QLineEdit* cleared : {w.form6.Edit1, w.form6.Edit2, w.form6.Edit3, w.form6.Edit4})
      QVERIFY(cleared->text().isEmpty());
    QCOMPARE(w.StoredRows(), 1);
    DataGrid& grid = w.Grid(c.grid);
    QCOMPARE(grid.model()->rowCount(), 1);
    QCOMPARE(grid.model()->index(0, 0).data().toString(), QString::fromStdString(code));
    QVERIFY(!grid.model()->index(0, 1).data().toString().isEmpty());
    QCOMPARE(grid.model()->index(0, 2).data().toString(), QString("12,5"));
    // The grid holds one row at this point, so the first field of its query is the key of the row
    // just added. The StoredField calls then look at the table itself and not at what the grid
    // displays.
    const std::string id = w.GridQuery(c.query).FieldText(0);
    QCOMPARE(w.StoredField(id, "FK_Org"), std::string(kVoInn));
    QCOMPARE(w.StoredField(id, "FK_Spec"), code);
    QCOMPARE(w.StoredField(id, "FK_Uroven"), std::to_string(c.level));
    QCOMPARE(w.StoredField(id, "FK_Nomer_Pokazatel"), std::string(c.number));
    QCOMPARE(w.StoredField(id, "Znachenie"), std::string("12,5"));
    // A record saved with a wrong number or level would turn up under another query, or under
    // none.
    for (Query* other : w.dm.VoGridQueries())
      if (other->Name() != c.query) QCOMPARE(other->RecordCount(), 0);
    // A filter left on the shared table would hide rows from the next code that uses it.
    QVERIFY(!w.dm.TOsnPokaz_VPO.Filtered());
  }

  void editLoadsTheSelectedRow_data() { AddCaseRows(kGridCases); }
  void editLoadsTheSelectedRow() {
    QFETCH(int, index);
    const GridCase& c = kGridCases[index];
    VoWorkbook w;
    const std::string code = w.Speciality(c.level, 2);
    // A first row with another value makes the test fail if edit loads the first row instead of
    // the selected one.
    w.AddStoredRow(c.number, c.level, w.Speciality(c.level), "1");
    const std::string id = w.AddStoredRow(c.number, c.level, code, "2,5");
    // Whatever level was listed last, the edit lists its own.
    w.Button(c.level == 1 ? 41 : 7).click();
    w.Grid(c.grid).selectRow(1);
    w.Button(c.edit).click();

    QVERIFY(w.form6.isVisible());
    QCOMPARE(w.form6.windowTitle(), QString("Редактировать запись"));
    QCOMPARE(w.form6.Edit6->text(), QString("1"));
    QCOMPARE(w.form6.Edit2->text(), QString(kVoInn));
    QCOMPARE(w.form6.Edit3->text(), QString(c.number));
    QCOMPARE(w.form6.Edit4->text(), QString::number(c.level));
    QCOMPARE(w.form6.Edit5->text(), QString::fromStdString(id));
    QCOMPARE(w.form6.Edit1->text(), QString("2,5"));
    QCOMPARE(w.form6.sDBLookupComboBox1->currentText(), QString::fromStdString(code));
    // Both combo boxes must stand on the same speciality: the first shows its code, the second is
    // checked by key because it displays another text.
    QCOMPARE(w.form6.sDBLookupComboBox2->KeyValue(), code);
    QVERIFY(!w.form6.sDBLookupComboBox2->currentText().isEmpty());
    // The fourth line of the query text holds nothing but the level, for example "3" for the
    // "Раздел 4" case. A change to the layout of that SQL has to keep this position.
    QCOMPARE(w.dm.QVSpec.SqlLines().at(3), std::to_string(c.level));
  }

  // The row opened for editing is the one updated, wherever the grid's selection went meanwhile;
  // all five fields are written again, the INN from the organisation row of the press.
  void editUpdatesTheRowItOpened() {
    VoWorkbook w;
    const std::string first = w.AddStoredRow("3.2.2", 2, w.Speciality(2), "1");
    const std::string second = w.AddStoredRow("3.2.2", 2, w.Speciality(2), "2");
    // Puts a foreign INN into both rows directly in the database. Afterwards the edited row must
    // carry kVoInn again while the other keeps the zeros, which shows that FK_Org is rewritten and
    // that only one row is touched.
    w.dm.ADOConnection1.Execute("UPDATE OSnPokazVPO SET FK_Org = '0000000000'");
    w.Grid(19).selectRow(1);
    w.Button(41).click();
    // Moves the selection away while the dialog is open. An update that followed the grid's
    // current row would now hit the first row.
    w.Grid(19).selectRow(0);
    const std::string other = w.Speciality(2, 1);
    ChooseInLookup(*w.form6.sDBLookupComboBox1, QString::fromStdString(other));
    w.TypeValue("20");
    w.form6.sBitBtn1->click();

    QVERIFY(w.messages.shown.empty());
    QVERIFY(!w.form6.isVisible());
    QCOMPARE(w.StoredRows(), 2);
    QCOMPARE(w.StoredField(second, "Znachenie"), std::string("20"));
    QCOMPARE(w.StoredField(second, "FK_Spec"), other);
    QCOMPARE(w.StoredField(second, "FK_Org"), std::string(kVoInn));
    QCOMPARE(w.StoredField(second, "FK_Nomer_Pokazatel"), std::string("3.2.2"));
    QCOMPARE(w.StoredField(second, "FK_Uroven"), std::string("2"));
    QCOMPARE(w.StoredField(first, "Znachenie"), std::string("1"));
    QCOMPARE(w.StoredField(first, "FK_Org"), std::string("0000000000"));
    QVERIFY(!w.dm.TOsnPokaz_VPO.Filtered());
  }

  void editUnderAnEmptyGridDoesNothing() {
    VoWorkbook w;
    w.AddStoredRow("2.1.2", 2, w.Speciality(2), "1");  // the neighbour grid on the same tab
    // An edit that went ahead would turn this into "1", so an unchanged "0" shows that the handler
    // stopped before filling the dialog.
    w.form6.Edit6->setText("0");
    w.Button(8).click();
    QVERIFY(!w.form6.isVisible());
    QCOMPARE(w.form6.Edit6->text(), QString("0"));
    QVERIFY(w.messages.shown.empty());
  }

  // A second press while the dialog is open re-targets it to its own grid and level.
  void anotherAddRetargetsTheOpenDialog() {
    VoWorkbook w;
    w.Button(7).click();
    w.TypeValue("5");
    w.Button(203).click();
    QVERIFY(w.form6.isVisible());
    // Number, level and speciality list move from 2.1.1 and level 1 to 9.2.4 and level 4, while
    // the typed value "5" stays.
    QCOMPARE(w.form6.Edit3->text(), QString("9.2.4"));
    QCOMPARE(w.form6.Edit4->text(), QString("4"));
    QCOMPARE(w.form6.Edit1->text(), QString("5"));
    for (const std::string& level : ListedLevels(w.dm)) QCOMPARE(level, std::string("4"));
  }

  void deleteAsksAndRemovesTheCurrentRow_data() { AddCaseRows(kGridCases); }
  void deleteAsksAndRemovesTheCurrentRow() {
    QFETCH(int, index);
    const GridCase& c = kGridCases[index];
    VoWorkbook w;
    const std::string code = w.Speciality(c.level);
    // The two rows differ only in key and value, so a delete that searched by number, level or
    // speciality could not tell them apart.
    const std::string kept = w.AddStoredRow(c.number, c.level, code, "1");
    const std::string removed = w.AddStoredRow(c.number, c.level, code, "2");
    w.Grid(c.grid).selectRow(1);

    // Scripts a "no" to the confirmation: nothing may be deleted, and the current row and the
    // filter state must stay as they were.
    w.messages.answers = {false};
    w.Button(c.remove).click();
    QCOMPARE(w.messages.Texts(), std::vector<std::string>{"Действительно хотите удалить запись?"});
    QCOMPARE(w.messages.shown[0].kind, ScriptedMessages::Kind::Warning);
    QCOMPARE(w.GridQuery(c.query).CurrentIndex(), 1);
    QVERIFY(!w.dm.TOsnPokaz_VPO.Filtered());
    QCOMPARE(w.StoredRows(), 2);

    // Empties the message log. No answer is scripted for the next press, and the delete is
    // expected to go through.
    w.messages.Clear();
    w.Button(c.remove).click();
    QCOMPARE(w.StoredRows(), 1);
    // An empty text means the row is gone, since it was stored with the value "2".
    QVERIFY(w.StoredField(removed, "Znachenie").empty());
    QCOMPARE(w.StoredField(kept, "Znachenie"), std::string("1"));
    QCOMPARE(w.Grid(c.grid).model()->rowCount(), 1);
    QVERIFY(!w.dm.TOsnPokaz_VPO.Filtered());

    // The last row: then the grid is empty and delete tells so.
    w.Button(c.remove).click();
    QCOMPARE(w.Grid(c.grid).model()->rowCount(), 0);
    // Drops the earlier questions, because the next check compares the whole list: on an empty
    // grid only the notice appears, without a question first.
    w.messages.Clear();
    w.Button(c.remove).click();
    QCOMPARE(w.messages.Texts(), std::vector<std::string>{"Нет записи для удаления!!!"});
    QCOMPARE(w.messages.shown[0].kind, ScriptedMessages::Kind::Information);
    QCOMPARE(w.StoredRows(), 0);
  }

  // A row removed behind the grid's back: the error shows, the filter is off again.
  void deletingAVanishedRowIsReported() {
    VoWorkbook w;
    const std::string id = w.AddStoredRow("2.1.1", 1, w.Speciality(1), "1");
    // The grid's query is not reopened, so it still shows the row and the handler gets past its
    // empty-grid check before the delete fails.
    w.DeleteBehindTheBack(w.dm.TOsnPokaz_VPO, "ID_Pokazat=" + id);
    w.Button(9).click();
    // Looks at the last message, as the confirmation question comes before the error.
    QCOMPARE(w.messages.shown.back().kind, ScriptedMessages::Kind::Error);
    QVERIFY(!w.dm.TOsnPokaz_VPO.Filtered());
  }

  void refusedDeleteLeavesTheTableUnfiltered() {
    VoWorkbook w;
    w.AddStoredRow("4.3", 3, w.Speciality(3), "1");
    // Makes the database reject only DELETE on this table, so the failure comes after the row has
    // been found.
    RefuseWrites(w.dm.ADOConnection1, "OSnPokazVPO", "DELETE");
    w.Button(178).click();
    QCOMPARE(w.messages.shown.back().kind, ScriptedMessages::Kind::Error);
    QVERIFY(!w.dm.TOsnPokaz_VPO.Filtered());
    QCOMPARE(w.StoredRows(), 1);
  }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(VoWorkbookTest)
#include "vo_workbook_test.moc"
