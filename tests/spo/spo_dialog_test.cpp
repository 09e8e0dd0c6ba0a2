// The value dialog: its checks, the sports rule, the key filter, its keys and its close box.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "spo_fixture.h"
#include "ui/data_grid.h"
#include "ui/lookup_combo.h"

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Every test builds its own SpoWorkbook, so no input or stored row passes
// from one test to the next.
class SpoDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void incompleteInputIsRefused_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("value");
    QTest::newRow("no programme") << QString() << QString("5");
    QTest::newRow("no value") << QString("08.01.01") << QString();
  }
  // Each data row leaves out one of the two inputs, and both must end in the same message with the
  // dialog open, the typed value kept and nothing stored.
  void incompleteInputIsRefused() {
    QFETCH(QString, code);
    QFETCH(QString, value);
    SpoWorkbook w;
    w.Button(7).click();
    if (!code.isEmpty()) ChooseInLookup(*w.form3.sDBLookupComboBox1, code);
    w.TypeValue(value);
    // Created after the dialog was opened and filled, so it counts only what the save button
    // causes.
    EventLog grid(w.GridQuery(3));
    w.form3.sBitBtn1->click();

    QCOMPARE(w.messages.Texts(), std::vector<std::string>{"Введите все данные!!!"});
    QCOMPARE(w.messages.shown[0].kind, ScriptedMessages::Kind::Information);
    QVERIFY(w.form3.isVisible());
    QCOMPARE(w.form3.Edit1->text(), value);
    QCOMPARE(w.form3.Edit2->text(), QString("0"));
    QCOMPARE(w.StoredRows(), 0);
    QCOMPARE(grid.Count(DataEvent::Opened), 0);
  }

  void sportsGridsTakeSportsProgrammesOnly_data() {
    QTest::addColumn<int>("add");
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("saved");
    // Buttons 58 and 51 refuse a programme whose code does not start with 49. Button 51 appears
    // again below with 49.02.01 and saves, so the chosen programme decides and not the button
    // alone; 3.3 and 3.7 take other programmes too.
    QTest::newRow("3.5 type 1, not sports") << 58 << 17 << QString("08.01.01") << false;
    QTest::newRow("3.6 type 2, not sports") << 51 << 20 << QString("05.02.01") << false;
    QTest::newRow("3.4 type 2, sports") << 46 << 16 << QString("49.02.02") << true;
    QTest::newRow("3.6 type 2, sports") << 51 << 20 << QString("49.02.01") << true;
    QTest::newRow("3.3 type 2, any") << 40 << 14 << QString("05.02.01") << true;
    QTest::newRow("3.7 type 1, any") << 61 << 21 << QString("08.01.01") << true;
  }
  void sportsGridsTakeSportsProgrammesOnly() {
    QFETCH(int, add);
    QFETCH(int, selector);
    QFETCH(QString, code);
    QFETCH(bool, saved);
    SpoWorkbook w;
    w.Button(add).click();
    ChooseInLookup(*w.form3.sDBLookupComboBox1, code);
    w.TypeValue("4");
    EventLog grid(w.GridQuery(selector));
    w.form3.sBitBtn1->click();

    // The grid query is re-opened either way.
    QVERIFY(grid.Count(DataEvent::Opened) > 0);
    // The row must be in the table and also visible through the grid query, or be missing from
    // both.
    QCOMPARE(w.StoredRows(), saved ? 1 : 0);
    QCOMPARE(w.GridQuery(selector).RecordCount(), saved ? 1 : 0);
    QCOMPARE(w.form3.isVisible(), !saved);
    if (saved) {
      QVERIFY(w.messages.shown.empty());
    } else {
      QCOMPARE(w.messages.Texts(),
               std::vector<std::string>{
                   "Выберите профессию и специальность физкультурно-спортивной направленности"});
      QCOMPARE(w.form3.Edit1->text(), QString("4"));
    }
  }

  void valueTakesDigitsAndCommasOnly_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The filter drops single characters and does not judge the whole: "1a2,b5" leaves "12,5",
    // "3.75" loses its point and reads "375", and "1,,2" passes although it is not a number.
    QTest::newRow("letters dropped") << QString("1a2,b5") << QString("12,5");
    QTest::newRow("point dropped") << QString("3.75") << QString("375");
    QTest::newRow("leading comma") << QString(",5") << QString(",5");
    QTest::newRow("two commas") << QString("1,,2") << QString("1,,2");
  }
  void valueTakesDigitsAndCommasOnly() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    SpoWorkbook w;
    w.Button(1).click();
    w.TypeValue(typed);
    QCOMPARE(w.form3.Edit1->text(), shown);
    // Backspace is not a digit or a comma, yet it must get through the filter and delete the last
    // character.
    QTest::keyClick(w.form3.Edit1, Qt::Key_Backspace);
    QCOMPARE(w.form3.Edit1->text(), shown.chopped(1));
    // Stored exactly as it stands.
    w.TypeValue(typed);
    ChooseInLookup(*w.form3.sDBLookupComboBox1, "08.01.01");
    w.form3.sBitBtn1->click();
    QCOMPARE(w.GridQuery(1).FieldTextByName("Znachenie"), shown.toStdString());
  }

  // A stored value is shown as it stands, and typing filters only what is typed.
  void editedValueKeepsItsStoredText() {
    SpoWorkbook w;
    w.SeedRow("1", 1, "08.01.01", "2.5 x");
    w.TypeValue("9");  // typed earlier in the dialog
    // Opening the row replaces the "9" with the stored text, including the point, space and letter
    // that typing could not have produced.
    w.Button(2).click();
    QCOMPARE(w.form3.Edit1->text(), QString("2.5 x"));
    // Of the two typed characters the digit is appended and the letter dropped, so "2.5 x" becomes
    // "2.5 x1".
    QTest::keyClicks(w.form3.Edit1, "1y");
    QCOMPARE(w.form3.Edit1->text(), QString("2.5 x1"));
    w.form3.sBitBtn1->click();
    QCOMPARE(w.GridQuery(1).FieldTextByName("Znachenie"), std::string("2.5 x1"));
  }

  void pastedValueIsFilteredToo() {
    SpoWorkbook w;
    w.Button(1).click();
    // The paste is not refused as a whole: the letters and the space go, and "7,5" remains.
    QApplication::clipboard()->setText("x7,5 руб");
    w.form3.Edit1->paste();
    QCOMPARE(w.form3.Edit1->text(), QString("7,5"));
  }

  void valueFieldKeysAsX11GivesThem() {
    SpoWorkbook w;
    w.Button(1).click();
    w.TypeValue("12,5");
    VerifyValueFieldKeys(w.form3);
  }

  void enterSavesAndEscapeCancels() {
    SpoWorkbook w;
    w.Button(1).click();
    ChooseInLookup(*w.form3.sDBLookupComboBox1, "08.01.01");
    w.TypeValue("8");
    // Return in the value field acts like the save button: one row is stored and the dialog hides.
    QTest::keyClick(w.form3.Edit1, Qt::Key_Return);
    QCOMPARE(w.GridQuery(1).RecordCount(), 1);
    QVERIFY(!w.form3.isVisible());

    w.Button(1).click();
    w.TypeValue("9");
    // Escape acts like cancel. The count stays 1 because the "9" was never stored.
    QTest::keyClick(w.form3.Edit1, Qt::Key_Escape);
    QVERIFY(!w.form3.isVisible());
    QVERIFY(w.form3.Edit1->text().isEmpty());
    QCOMPARE(w.GridQuery(1).RecordCount(), 1);
  }

  void cancelClearsValueModeAndIndicatorOnly() {
    SpoWorkbook w;
    w.Button(4).click();
    ChooseInLookup(*w.form3.sDBLookupComboBox1, "05.02.01");
    w.TypeValue("8");
    // Puts a known key in place so that its survival after cancel can be checked.
    w.form3.SetEditedRowKey("42");
    w.form3.sBitBtn2->click();
    QVERIFY(!w.form3.isVisible());
    // Cancel empties Edit1, Edit2 and Edit4 and leaves Edit3, Edit5, the row key and the chosen
    // programme alone.
    QVERIFY(w.form3.Edit1->text().isEmpty());
    QVERIFY(w.form3.Edit2->text().isEmpty());
    QVERIFY(w.form3.Edit4->text().isEmpty());
    QCOMPARE(w.form3.Edit3->text(), QString("2"));
    QCOMPARE(w.form3.Edit5->text(), QString("2"));
    QCOMPARE(w.form3.EditedRowKey(), std::string("42"));
    QCOMPARE(w.form3.sDBLookupComboBox1->currentText(), QString("05.02.01"));
    QCOMPARE(w.StoredRows(), 0);
  }

  // The close box only hides: the next add shows the typed value again.
  void closeBoxKeepsTheInput() {
    SpoWorkbook w;
    w.Button(1).click();
    w.TypeValue("15");
    w.form3.close();
    QVERIFY(!w.form3.isVisible());
    // Edit2 keeps the "0" set by the add button, whereas cancel would have emptied it.
    QCOMPARE(w.form3.Edit2->text(), QString("0"));
    w.Button(1).click();
    QVERIFY(w.form3.isVisible());
    QCOMPARE(w.form3.Edit1->text(), QString("15"));
  }

  // The row opened for editing was deleted meanwhile; nothing is written, the error
  // shows and the dialog stays with its input.
  void updateOfAVanishedRowIsReported() {
    SpoWorkbook w;
    w.SeedRow("1", 1, "08.01.01", "3");
    w.Button(2).click();
    w.Grid(1).selectRow(0);
    w.Button(3).click();  // deleted from the workbook while the dialog is open
    QCOMPARE(w.StoredRows(), 0);
    // Messages shown during the deletion are discarded, so the count below covers the save alone.
    w.messages.Clear();
    w.TypeValue("4");
    w.form3.sBitBtn1->click();

    QCOMPARE(w.messages.shown.size(), size_t{1});
    QCOMPARE(w.messages.shown[0].kind, ScriptedMessages::Kind::Error);
    QCOMPARE(w.StoredRows(), 0);
    QVERIFY(w.form3.isVisible());
    QCOMPARE(w.form3.Edit1->text(), QString("4"));
    // Edit2 holds "1" when a row was opened for editing and "0" when one is being added, so the
    // dialog is still in its editing mode.
    QCOMPARE(w.form3.Edit2->text(), QString("1"));
    // A failed save must also take back the filter and the edit state, or later work on the same
    // table would see a filtered or half-edited dataset.
    QVERIFY(!w.dm.TPokaz_Org.Filtered());
    QCOMPARE(w.dm.TPokaz_Org.State(), DatasetState::Browse);
  }

  // A refused post leaves no pending edit and no filter; the dialog stays open.
  void refusedPostLeavesNothingPending_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("button");
    QTest::newRow("insert") << QString("INSERT") << 1;
    QTest::newRow("update") << QString("UPDATE") << 2;
  }
  void refusedPostLeavesNothingPending() {
    QFETCH(QString, operation);
    QFETCH(int, button);
    SpoWorkbook w;
    // Seeded first, while writes are still accepted. The row serves as the edited one in the
    // update case and as an untouched neighbour in the insert case.
    const std::string id = w.SeedRow("1", 1, "08.01.01", "3");
    RefuseWrites(w.dm.ADOConnection1, "Pokazateli_Org", operation.toStdString());
    w.Button(button).click();
    ChooseInLookup(*w.form3.sDBLookupComboBox1, "08.01.07");
    w.TypeValue("4");
    w.form3.sBitBtn1->click();

    QCOMPARE(w.messages.shown.size(), size_t{1});
    QCOMPARE(w.messages.shown[0].kind, ScriptedMessages::Kind::Error);
    QCOMPARE(w.dm.TPokaz_Org.State(), DatasetState::Browse);
    QVERIFY(!w.dm.TPokaz_Org.Filtered());
    QVERIFY(w.form3.isVisible());
    QCOMPARE(w.form3.Edit1->text(), QString("4"));
    // The count exposes an insert that slipped through, which would make 2. A leaked update would
    // leave it at 1, so the value is compared as well: "3" is stored, "4" was typed.
    QCOMPARE(w.StoredRows(), 1);
    QCOMPARE(w.StoredField(id, "Znachenie"), std::string("3"));
  }
};

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// code moc generates for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(SpoDialogTest)
#include "spo_dialog_test.moc"
