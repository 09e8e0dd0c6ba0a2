// One user's way through the whole program: start window, profile, СПО workbook, value dialog,
// single value, Word report and export, driven through object names on one program folder.
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "app/app_harness.h"
#include "office/xlsx/xlsx_read_back.h"
#include "spo_report/docx_reader.h"
#include "ui/data_grid.h"
#include "ui/lookup_combo.h"

namespace {
// Searches all descendants by object name and type. A missing widget aborts the run with both
// names, so callers can use the reference without a test.
template <typename Widget = QWidget>
Widget& Named(const QWidget& form, const char* name) {
  auto* widget = form.findChild<Widget*>(name);
  if (!widget) qFatal("%s has no %s", qPrintable(form.objectName()), name);
  return *widget;
}

void Press(const QWidget& form, const char* button) {
  // A real click at the middle of the button, so the test takes the same path to the handler as a
  // user.
  QTest::mouseClick(&Named<QPushButton>(form, button), Qt::LeftButton);
}

void Type(const QWidget& form, const char* field, const QString& text) {
  auto& edit = Named<QLineEdit>(form, field);
  // With the old text selected, the first character replaces it: typing "45" over "0" leaves "45",
  // not "045". An empty `text` would send no key and leave the field as it was.
  edit.selectAll();
  // One key per character: keyClicks takes Latin-1 only.
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The user brings up the tab that holds `widget`.
void ShowTabOf(const QWidget& workbook, const QWidget& widget) {
  // The page is found by ancestry, so the widget may lie at any depth in it. When no page holds
  // it, the current tab stays.
  auto& tabs = Named<QTabWidget>(workbook, "sPageControl1");
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.widget(i)->isAncestorOf(&widget)) tabs.setCurrentIndex(i);
}

QString GridCell(const DataGrid& grid, int row, int column) {
  // Reads the model's display text, which is what the grid shows, rather than the database.
  return grid.model()->index(row, column).data().toString();
}

std::string SheetCell(const XlsxReadBack& sheet, const char* reference) {
  const XlsxReadBack::Cell* cell = sheet.Find(reference);
  // A missing cell becomes a text of its own, so a comparison fails with a readable value instead
  // of following a null pointer.
  return cell ? cell->text : "<none>";
}
}  // namespace

class EndToEndTest : public QObject {
  Q_OBJECT
 private slots:
  // One slot on purpose of its order: each step works on what the steps before it left in the same
  // program folder, and a failed check returns from the slot at once.
  void aFirstRunFromProfileToExport() {
    AppHarness harness;
    KvotarApplication& app = harness.app;
    ScriptedMessages& messages = harness.messages;

    harness.Start();
    QVERIFY(app.Form1.isVisible());
    Press(app.Form1, "sButton1");
    QVERIFY(app.Form4().isVisible());
    QVERIFY(!app.Form1.isVisible());

    // The first save records the organisation and its seed rows.
    Type(app.Form4(), "Edit1", "ГБПОУ «Вельдорский колледж»");
    Type(app.Form4(), "Edit2", "Петров П.П.");
    Type(app.Form4(), "MaskEdit1", "7701234567");
    Type(app.Form4(), "Edit3", "г. Вельдор, ул. Мира, 1");
    Type(app.Form4(), "sEdit2", "ВК");
    Press(app.Form4(), "sBitBtn1");
    // Nothing shown means that the save raised no complaint about the five fields.
    QVERIFY(messages.shown.empty());
    QCOMPARE(Named<QPushButton>(app.Form4(), "sBitBtn1").text(), QString("Сохранить изменения"));
    QCOMPARE(harness.Count("Organisation"), 1);

    Press(app.Form4(), "sBitBtn2");
    QVERIFY(app.Form2().isVisible());

    // A value for indicator 2.1, programme type 1, through the value dialog.
    auto& grid = Named<DataGrid>(app.Form2(), "DBGridEh3");
    ShowTabOf(app.Form2(), grid);
    Press(app.Form2(), "sSpeedButton7");
    QVERIFY(app.Form3().isVisible());
    auto& code = Named<LookupCombo>(app.Form3(), "sDBLookupComboBox1");
    const int programme = code.findText("08.01.01");
    // findText gives -1 when the code is not in the list, which would otherwise clear the choice
    // below.
    QVERIFY(programme >= 0);
    code.setCurrentIndex(programme);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent
    // by hand to let the dialog follow.
    emit code.activated(programme);
    // The second combo was not touched by the test, so its text shows that it followed the code.
    // The name is kept for the grid and the report below.
    const QString name = Named<LookupCombo>(app.Form3(), "sDBLookupComboBox2").currentText();
    QCOMPARE(name, QString("Изготовитель арматурных сеток и каркасов"));
    Type(app.Form3(), "Edit1", "12,5");
    Press(app.Form3(), "sBitBtn1");
    QVERIFY(messages.shown.empty());
    QVERIFY(!app.Form3().isVisible());
    // The row can only appear if saving also refreshed the grid's query.
    QCOMPARE(grid.model()->rowCount(), 1);
    QCOMPARE(GridCell(grid, 0, 0), QString("08.01.01"));
    QCOMPARE(GridCell(grid, 0, 1), name);
    QCOMPARE(GridCell(grid, 0, 2), QString("12,5"));

    // The first save's seed row stands behind the single value, so typing there reaches it.
    ShowTabOf(app.Form2(), Named(app.Form2(), "sDBEdit1"));
    QCOMPARE(Named<QLineEdit>(app.Form2(), "sDBEdit1").text(), QString("0"));
    Type(app.Form2(), "sDBEdit1", "45");
    Press(app.Form2(), "sSpeedButton124");
    QVERIFY(messages.shown.empty());
    // Select opens a connection of its own, so this finds the value in the database file and not
    // just in the form.
    QCOMPARE(harness.Select("SELECT Znachenie FROM Dop_Pokaz WHERE FK_Nomer_Pokazat = '10.1'"),
             (std::vector<std::vector<std::string>>{{"45"}}));

    // The report: 89 fixed rows and the one record row below the sub-heading of 2.1, type 1.
    ShowTabOf(app.Form2(), Named(app.Form2(), "sSpeedButton139"));
    Press(app.Form2(), "sSpeedButton139");
    QCOMPARE(messages.Texts(), (std::vector<std::string>{
                                   "Подождите!!!\rИдет процесс формирования отчета!!!",
                                   "Отчет сформирован!!!\rОтформатируйте его и распечатайте!!!"}));
    // Emptied so that the export's message is the only one in the comparison further down.
    messages.Clear();
    QCOMPARE(harness.desktop.opened.size(), size_t(1));
    const std::string report = harness.desktop.opened[0];
    QCOMPARE(std::filesystem::path(report).extension().string(), std::string(".docx"));
    const DocxDocument document = ReadDocx(report);
    QCOMPARE(document.headerText, std::string("КЦП-СПО(ВО) 2019/2020 - ВК"));
    QCOMPARE(document.rows.size(), size_t(90));
    // Counted from zero, this is the ninth row; the 89 fixed rows and this one make the 90 checked
    // above.
    const std::vector<DocxCell>& record = document.rows[8];
    QCOMPARE(record.size(), size_t(4));
    QCOMPARE(record[0].content.text, std::string());
    // Code and name share one cell, joined by a space.
    QCOMPARE(record[1].content.text, "08.01.01 " + name.toStdString());
    QCOMPARE(record[2].content.text, std::string("чел."));
    QCOMPARE(record[3].content.text, std::string("12,5"));

    // The export into the folder chosen with "Открыть".
    const std::string folder = harness.folder.Path() + "выгрузка";
    std::filesystem::create_directory(folder);
    // The answer has to be in place before the button is pressed, because the scripted chooser
    // replies with it during the click.
    harness.folders.answer = folder;
    Press(app.Form2(), "sButton1");
    QCOMPARE(app.Form2().sEdit1->text(), QString::fromStdString(folder));
    Press(app.Form2(), "sSpeedButton140");
    // The head's name ends in a point and the extension brings its own, hence the two points
    // before "qrx".
    const std::string exported = folder + "/spo_7701234567_Петров П.П..qrx";
    QCOMPARE(messages.Texts(), std::vector<std::string>{"Выгрузка сохранена\r" + exported});
    QCOMPARE(messages.shown[0].kind, ScriptedMessages::Kind::Information);
    // The file is read back as a workbook in spite of its extension. The value record is looked
    // for in row 1 and the single value 10.1 in row 3.
    const XlsxReadBack sheet(exported);
    QCOMPARE(SheetCell(sheet, "E1"), std::string("2.1"));
    QCOMPARE(SheetCell(sheet, "G1"), std::string("08.01.01"));
    QCOMPARE(SheetCell(sheet, "B3"), std::string("10.1"));
    QCOMPARE(SheetCell(sheet, "C3"), std::string("45"));
  }
};

// Supplies main with a QApplication and runs the private slots. The moc output is included after
// it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
