// The value dialog: what it refuses without a word, its key filter, its keys, what it keeps
// from one use to the next, and failed writes.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/data_grid.h"
#include "ui/lookup_combo.h"
#include "vo_fixture.h"

namespace {
// Counts the re-opens of a dataset.
class OpenCount : public DataListener {
 public:
  explicit OpenCount(Dataset& dataset) : dataset_(dataset) { dataset_.Subscribe(this); }
  ~OpenCount() override { dataset_.Unsubscribe(this); }
  void DataChanged(DataEvent event) override { count += event == DataEvent::Opened; }
  int count = 0;

 private:
  Dataset& dataset_;
};
}  // namespace

class VoDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void incompleteInputIsIgnoredSilently_data() {
    QTest::addColumn<bool>("speciality");
    QTest::addColumn<QString>("value");
    QTest::newRow("no speciality") << false << QString("5");
    QTest::newRow("no value") << true << QString();
  }
  void incompleteInputIsIgnoredSilently() {
    QFETCH(bool, speciality);
    QFETCH(QString, value);
    VoWorkbook w;
    w.Button(7).click();
    if (speciality)
      ChooseInLookup(*w.form6.sDBLookupComboBox1, QString::fromStdString(w.Speciality(1)));
    w.TypeValue(value);
    OpenCount grid(w.GridQuery("QV_2_1_1"));
    w.form6.sBitBtn1->click();

    QVERIFY(w.messages.shown.empty());
    QVERIFY(w.form6.isVisible());
    QCOMPARE(w.form6.Edit1->text(), value);
    QCOMPARE(w.form6.Edit3->text(), QString("2.1.1"));
    QCOMPARE(w.StoredRows(), 0);
    QCOMPARE(grid.count, 0);
  }

  void valueTakesDigitsAndCommasOnly_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters dropped") << QString("1a2,b5") << QString("12,5");
    QTest::newRow("point and minus dropped") << QString("-3.75") << QString("375");
    QTest::newRow("two commas") << QString("1,,2") << QString("1,,2");
  }
  void valueTakesDigitsAndCommasOnly() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    VoWorkbook w;
    w.Button(7).click();
    w.TypeValue(typed);
    QCOMPARE(w.form6.Edit1->text(), shown);
    ChooseInLookup(*w.form6.sDBLookupComboBox1, QString::fromStdString(w.Speciality(1)));
    w.form6.sBitBtn1->click();
    QCOMPARE(w.GridQuery("QV_2_1_1").FieldText(7), shown.toStdString());
  }

  void valueFieldKeysAsX11GivesThem() {
    VoWorkbook w;
    w.Button(7).click();
    w.TypeValue("12,5");
    VerifyValueFieldKeys(w.form6);
  }

  void enterSavesAndEscapeCancels() {
    VoWorkbook w;
    w.Button(7).click();
    ChooseInLookup(*w.form6.sDBLookupComboBox2, "Математика");
    QCOMPARE(w.form6.sDBLookupComboBox1->currentText(), QString("01.03.01"));
    w.TypeValue("8");
    QTest::keyClick(w.form6.Edit1, Qt::Key_Return);
    QCOMPARE(w.GridQuery("QV_2_1_1").RecordCount(), 1);
    QVERIFY(!w.form6.isVisible());

    w.Button(7).click();
    w.TypeValue("9");
    QTest::keyClick(w.form6.Edit1, Qt::Key_Escape);
    QVERIFY(!w.form6.isVisible());
    QVERIFY(w.form6.Edit1->text().isEmpty());
    QCOMPARE(w.StoredRows(), 1);
  }

  // "Отменить" re-opens the grid query of the number it holds, even with nothing saved, and
  // clears the value and three parameters; the mode, the row key and the speciality stay.
  void cancelRefreshesItsGridAndClearsFourFields() {
    VoWorkbook w;
    w.AddStoredRow("9.2.4", 4, w.Speciality(4), "3");
    w.Grid(62).selectRow(0);
    w.Button(202).click();
    OpenCount grid(w.GridQuery("QV_9_2_4"));
    OpenCount neighbour(w.GridQuery("QV_9_2_3"));
    const QString key = w.form6.Edit5->text();
    w.form6.sBitBtn2->click();

    QCOMPARE(grid.count, 1);
    QCOMPARE(neighbour.count, 0);
    QVERIFY(!w.form6.isVisible());
    for (QLineEdit* cleared : {w.form6.Edit1, w.form6.Edit2, w.form6.Edit3, w.form6.Edit4})
      QVERIFY(cleared->text().isEmpty());
    QCOMPARE(w.form6.Edit5->text(), key);
    QCOMPARE(w.form6.Edit6->text(), QString("1"));
    QCOMPARE(w.form6.sDBLookupComboBox1->KeyValue(), w.Speciality(4));
  }

  // An add after an edit left with "Отменить": empty value, the edited row's speciality still
  // picked for the same level and nothing shown for another level.
  void addAfterEditKeepsTheSpeciality() {
    VoWorkbook w;
    w.AddStoredRow("2.1.1", 1, "01.03.02", "3");
    w.Button(8).click();
    w.form6.sBitBtn2->click();
    w.Button(50).click();  // QV_3_3_2, level 2
    QCOMPARE(w.form6.sDBLookupComboBox1->currentIndex(), -1);
    w.Button(16).click();  // QV_2_1_4, level 4
    QCOMPARE(w.form6.sDBLookupComboBox2->currentIndex(), -1);
    w.Button(7).click();
    QVERIFY(w.form6.Edit1->text().isEmpty());
    QCOMPARE(w.form6.sDBLookupComboBox1->currentText(), QString("01.03.02"));
    QCOMPARE(w.form6.sDBLookupComboBox2->currentText(),
             QString("Прикладная математика и информатика"));
  }

  // The close box only hides: the next add shows the typed value again.
  void closeBoxKeepsTheInput() {
    VoWorkbook w;
    w.Button(7).click();
    w.TypeValue("15");
    w.form6.close();
    QVERIFY(!w.form6.isVisible());
    QCOMPARE(w.form6.Edit3->text(), QString("2.1.1"));
    w.Button(7).click();
    QCOMPARE(w.form6.Edit1->text(), QString("15"));
  }

  // The row opened for editing was deleted meanwhile: nothing is written (no new row), the
  // error shows and the dialog stays with its input.
  void updateOfAVanishedRowIsReported() {
    VoWorkbook w;
    w.AddStoredRow("4.3", 3, w.Speciality(3), "3");
    w.Button(175).click();
    w.Button(178).click();  // deleted from the workbook while the dialog is open
    QCOMPARE(w.StoredRows(), 0);
    w.messages.Clear();
    w.TypeValue("4");
    w.form6.sBitBtn1->click();

    QCOMPARE(w.messages.shown.size(), size_t{1});
    QCOMPARE(w.messages.shown[0].kind, ScriptedMessages::Kind::Error);
    QCOMPARE(w.StoredRows(), 0);
    QVERIFY(w.form6.isVisible());
    QCOMPARE(w.form6.Edit1->text(), QString("4"));
    QCOMPARE(w.form6.Edit6->text(), QString("1"));
    QVERIFY(!w.dm.TOsnPokaz_VPO.Filtered());
    QCOMPARE(w.dm.TOsnPokaz_VPO.State(), DatasetState::Browse);
  }

  // A refused post leaves no pending insert or edit and no filter; the dialog stays open.
  void refusedPostLeavesNothingPending_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("button");
    QTest::newRow("insert") << QString("INSERT") << 7;
    QTest::newRow("update") << QString("UPDATE") << 8;
  }
  void refusedPostLeavesNothingPending() {
    QFETCH(QString, operation);
    QFETCH(int, button);
    VoWorkbook w;
    const std::string id = w.AddStoredRow("2.1.1", 1, w.Speciality(1), "3");
    RefuseWrites(w.dm.ADOConnection1, "OSnPokazVPO", operation.toStdString());
    w.Button(button).click();
    ChooseInLookup(*w.form6.sDBLookupComboBox1, QString::fromStdString(w.Speciality(1, 1)));
    w.TypeValue("4");
    w.form6.sBitBtn1->click();

    QCOMPARE(w.messages.shown.size(), size_t{1});
    QCOMPARE(w.messages.shown[0].kind, ScriptedMessages::Kind::Error);
    QCOMPARE(w.dm.TOsnPokaz_VPO.State(), DatasetState::Browse);
    QVERIFY(!w.dm.TOsnPokaz_VPO.Filtered());
    QVERIFY(w.form6.isVisible());
    QCOMPARE(w.form6.Edit1->text(), QString("4"));
    QCOMPARE(w.StoredRows(), 1);
    QCOMPARE(w.StoredField(id, "Znachenie"), std::string("3"));
  }
};

QTEST_MAIN(VoDialogTest)
#include "vo_dialog_test.moc"
