// The 26 single values: their save buttons, the key filter of five of them, the seed row.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/data_edit.h"
#include "vo/vo_grids.h"
#include "vo_fixture.h"

namespace {
// Replaces what an edit shows as the user would, keystroke by keystroke.
void Retype(DataEdit& edit, const QString& text) {
  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_Delete);
  QTest::keyClicks(&edit, text);
}
}  // namespace

class VoSingleValuesTest : public QObject {
  Q_OBJECT
 private slots:
  // Every save button writes its own column from its own edit; a row edited and posted stays
  // current and shown.
  void everySaveWritesItsOwnColumn() {
    VoWorkbook w;
    for (const VoSingleValue& value : kVoSingleValues) {
      const QString typed = QString("%1,5").arg(value.edit);
      Retype(w.SingleValue(value.edit), typed);
      w.Button(value.save).click();
      QCOMPARE(w.StoredSingleValue(value.column), typed.toStdString());
      QCOMPARE(w.SingleValue(value.edit).text(), typed);
    }
    QVERIFY(w.messages.shown.empty());
    QCOMPARE(w.dm.TPokaz_VPO.State(), DatasetState::Browse);
    QCOMPARE(w.StoredSingleValue("FK_Org"), std::string(kVoInn));
  }

  // Posting writes the whole row: a value typed into another edit goes with it.
  void saveWritesWhatWasTypedElsewhereToo() {
    VoWorkbook w;
    Retype(w.SingleValue(9), "120");  // 6_3
    Retype(w.SingleValue(1), "7");    // 6_1
    w.Button(124).click();
    QCOMPARE(w.StoredSingleValue("6_1"), std::string("7"));
    QCOMPARE(w.StoredSingleValue("6_3"), std::string("120"));
  }

  void emptyValueIsNotSaved() {
    VoWorkbook w;
    Retype(w.SingleValue(4), "");
    w.Button(1).click();
    QCOMPARE(w.messages.Texts(), std::vector<std::string>{"Введите значение"});
    QCOMPARE(w.messages.shown[0].kind, ScriptedMessages::Kind::Information);
    QCOMPARE(w.StoredSingleValue("1_1"), std::string("0"));
    QVERIFY(w.SingleValue(4).text().isEmpty());
    // A later save of another value posts the emptied one as well.
    Retype(w.SingleValue(5), "3");
    w.Button(2).click();
    QCOMPARE(w.StoredSingleValue("1_1"), std::string());
    QCOMPARE(w.StoredSingleValue("1_2"), std::string("3"));
  }

  // sDBEdit4 … sDBEdit8 take digits, the comma and backspace only; the others any text.
  void keyFilterOfTheFirstFive_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("save");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("1_1 filtered") << 4 << 1 << QString("7a5,5.") << QString("75,5");
    QTest::newRow("2_3 filtered") << 8 << 157 << QString("- 12") << QString("12");
    QTest::newRow("6_1 any text") << 1 << 124 << QString("45 ths.") << QString("45 ths.");
    QTest::newRow("13_2 blanks only") << 26 << 208 << QString("  ") << QString("  ");
  }
  void keyFilterOfTheFirstFive() {
    QFETCH(int, edit);
    QFETCH(int, save);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    VoWorkbook w;
    Retype(w.SingleValue(edit), typed);
    QCOMPARE(w.SingleValue(edit).text(), stored);
    w.Button(save).click();
    QVERIFY(w.messages.shown.empty());
    QCOMPARE(QString::fromStdString(w.dm.TPokaz_VPO.FieldTextByName(w.SingleValue(edit).Field())),
             stored);
  }

  // Ctrl+V types a control character: the five filtered fields drop it, the others paste;
  // backspace passes everywhere.
  void pasteKeyOnlyInTheUnfilteredFields() {
    VoWorkbook w;
    QGuiApplication::clipboard()->setText("12");
    const std::pair<int, const char*> cases[] = {{4, "0"}, {8, "0"}, {1, "012"}};
    for (const auto& [edit, shown] : cases) {
      QTest::keyClick(&w.SingleValue(edit), Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(w.SingleValue(edit).text(), QString(shown));
    }
    QTest::keyClick(&w.SingleValue(4), Qt::Key_Backspace);
    QVERIFY(w.SingleValue(4).text().isEmpty());
  }

  // Keys with the control characters X11 gives them act as in a plain field, in the filtered
  // fields as in the others: Delete and Backspace edit, Return and Escape change nothing.
  void controlKeysActAsInAPlainField_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("shown");
    const std::pair<const char*, int> edits[] = {{"1_1", 4}, {"2_3", 8}, {"6_1", 1}};
    for (const auto& [column, edit] : edits) {
      const QByteArray tag(column);
      const auto row = [&](const char* name, Qt::Key key, const char* text, int cursor,
                           const char* shown) {
        QTest::newRow((tag + name).constData())
            << edit << int(key) << QString(text) << cursor << QString(shown);
      };
      row(" Delete", Qt::Key_Delete, "\x7f", 0, "05");
      row(" Backspace", Qt::Key_Backspace, "\b", 3, "70");
      row(" Return", Qt::Key_Return, "\r", 1, "705");
      row(" Escape", Qt::Key_Escape, "\x1b", 1, "705");
    }
  }
  void controlKeysActAsInAPlainField() {
    QFETCH(int, edit);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, shown);
    VoWorkbook w;
    DataEdit& field = w.SingleValue(edit);
    Retype(field, "705");
    field.setCursorPosition(cursor);
    X11Key(field, static_cast<Qt::Key>(key), text);
    QCOMPARE(field.text(), shown);
  }

  // A re-open (as the report and the export do) drops what was typed and not saved.
  void unsavedValueGoesWithAReopen() {
    VoWorkbook w;
    Retype(w.SingleValue(22), "5");
    Retype(w.SingleValue(23), "6");
    w.Button(136).click();  // 12_1 saved, 12_2 only typed
    Retype(w.SingleValue(23), "8");
    w.dm.TPokaz_VPO.Reopen();
    QCOMPARE(w.SingleValue(22).text(), QString("5"));
    QCOMPARE(w.SingleValue(23).text(), QString("6"));
  }

  // Without the seed row of the profile's first save there is no row to write into: nothing
  // is written, the error shows.
  void saveWithoutTheSeedRowIsReported() {
    VoWorkbook w(VoWorkbook::SeedRow::Missing);
    QTest::keyClicks(&w.SingleValue(10), "9");
    w.Button(129).click();
    QCOMPARE(w.messages.shown.size(), size_t{1});
    QCOMPARE(w.messages.shown[0].kind, ScriptedMessages::Kind::Error);
    w.dm.TPokaz_VPO.Reopen();
    QCOMPARE(w.dm.TPokaz_VPO.RecordCount(), 0);
  }

  void refusedSaveLeavesNoPendingEdit() {
    VoWorkbook w;
    RefuseWrites(w.dm.ADOConnection1, "PokazVPO", "UPDATE");
    Retype(w.SingleValue(19), "3");
    w.Button(133).click();
    QCOMPARE(w.messages.shown.size(), size_t{1});
    QCOMPARE(w.messages.shown[0].kind, ScriptedMessages::Kind::Error);
    QCOMPARE(w.dm.TPokaz_VPO.State(), DatasetState::Browse);
    QCOMPARE(w.StoredSingleValue("11_1"), std::string("0"));
  }
};

QTEST_MAIN(VoSingleValuesTest)
#include "vo_single_values_test.moc"
