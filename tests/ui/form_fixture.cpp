/*
 * Drives and inspects the forms for the UI tests: it types, chooses and clicks as a user would,
 * reads datasets row by row, and checks what is drawn against what is reported to accessibility
 * tools. Drawing is judged by counting dark pixels in a grabbed image, so windows are first shown
 * and their pending layout events handled. A failed QVERIFY or QCOMPARE is recorded for the
 * running test and returns from the helper it stands in, not from the test function. A missing
 * precondition such as an unlisted entry ends the run through qFatal.
 */
#include "form_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <set>

#include "data/connection.h"
#include "data/dataset.h"
#include "ui/accessible_widgets.h"
#include "ui/data_grid.h"
#include "ui/lookup_combo.h"
#include "ui/value_dialog.h"
#include "ui/wrapping_tab_widget.h"

namespace {
// Pixels of `image` within `rect` dark enough to be text or an arrow, not a border or a fill.
int DarkPixels(const QImage& image, const QRect& rect) {
  int dark = 0;
  // Cut to the image, since pixel() must not be asked for a point outside it. A rectangle entirely
  // outside gives an empty area and a count of 0.
  const QRect inside = rect & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) dark += qGray(image.pixel(x, y)) < 110;
  return dark;
}

void ShowExposed(QWidget& window) {
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();  // layouts asked for by a new style sheet
}
}  // namespace

// Picks the entry by its visible text. Both steps are needed: setCurrentIndex changes the choice,
// and activated tells the lookup that the user made it.
void ChooseInLookup(LookupCombo& lookup, const QString& shown) {
  const int index = lookup.findText(shown);
  if (index < 0) qFatal("%s not listed", qPrintable(shown));
  lookup.setCurrentIndex(index);
  emit lookup.activated(index);
}

// Only the new text goes through key events, so the field's key handling sees it character by
// character; the old text is cleared directly.
void TypeInto(QLineEdit& field, const QString& text) {
  field.clear();
  QTest::keyClicks(&field, text);
}

// Gives the text of one column in the first row whose key column holds the key, or an empty text
// when no row does. Both columns are looked up by name once, before the loop.
std::string RowField(Dataset& table, const std::string& keyColumn, const std::string& key,
                     const std::string& column) {
  const int keyField = table.FieldIndex(keyColumn);
  const int field = table.FieldIndex(column);
  for (int row = 0; row < table.RecordCount(); ++row)
    if (table.RowFieldText(row, keyField) == key) return table.RowFieldText(row, field);
  return {};
}

std::vector<std::string> ColumnTexts(Dataset& rows, int field) {
  std::vector<std::string> texts;
  for (int row = 0; row < rows.RecordCount(); ++row) texts.push_back(rows.RowFieldText(row, field));
  return texts;
}

// Makes SQLite abort each such statement on the table with the message 'refused', so a test can
// see how a failed save is handled. The trigger's name holds just the operation, as in
// refuse_INSERT, so one database takes one trigger per operation.
void RefuseWrites(Connection& connection, const std::string& table, const std::string& operation) {
  connection.Execute("CREATE TRIGGER refuse_" + operation + " BEFORE " + operation + " ON " +
                     table + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
}

// Applies the style sheet to the whole application until the object is destroyed. The file name is
// appended directly, so the folder must end in a separator.
ShippedSkin::ShippedSkin(const std::string& programFolder) {
  QFile sheet(QString::fromStdString(programFolder + "Topaz.qss"));
  if (!sheet.open(QIODevice::ReadOnly)) qFatal("no Topaz.qss");
  qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

ShippedSkin::~ShippedSkin() { qApp->setStyleSheet(QString()); }

// Sends press and release with the text given by the caller. Delete and Backspace thus arrive with
// a control character as their text, which a field that filters by text has to let through.
void X11Key(QWidget& widget, Qt::Key key, const QString& text) {
  QTest::sendKeyEvent(QTest::Click, &widget, key, text, Qt::NoModifier);
}

void VerifyTabsDrawnWhereReported(QTabWidget& tabs) {
  // Must come before the first query, so that the tab bar is answered for by the program's own
  // accessible interface.
  InstallAccessibleInterfaces();
  QWidget& window = *tabs.window();
  ShowExposed(window);
  auto& bar = *qobject_cast<WrappingTabBar*>(tabs.tabBar());
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&bar);
  QCOMPARE(list->role(), QAccessible::PageTabList);
  QCOMPARE(list->childCount(), tabs.count());
  // Accessible rectangles are in screen coordinates and the grabbed image in window coordinates;
  // subtracting this origin leads from one to the other.
  const QPoint windowOrigin = window.mapToGlobal(QPoint(0, 0));
  const QRect windowRect(windowOrigin, window.size());
  const QRect barRect(bar.mapToGlobal(QPoint(0, 0)), bar.size());
  const QImage shot = window.grab().toImage();
  // The distinct top edges of the tabs, in ascending order, one for each row of tabs.
  std::set<int> rows;
  for (int i = 0; i < tabs.count(); ++i) {
    QAccessibleInterface* tab = list->child(i);
    const QByteArray caption = tabs.tabText(i).toUtf8();
    QVERIFY2(tab, caption);
    QCOMPARE(tab->role(), QAccessible::PageTab);
    QCOMPARE(tab->text(QAccessible::Name), tabs.tabText(i));
    const QRect reported = tab->rect();
    QVERIFY2(barRect.contains(reported) && windowRect.contains(reported), caption);
    QCOMPARE(reported.size(), bar.Tab(i)->sizeHint());  // as large as the style draws it
    // More than 20 dark pixels mean that a caption was really drawn at the reported place, and not
    // just an empty tab.
    QVERIFY2(DarkPixels(shot, reported.translated(-windowOrigin)) > 20, caption);
    rows.insert(reported.y());
  }
  // The window must be narrow enough for the tabs to wrap. The search below takes the second entry
  // of this set, which has to exist.
  QVERIFY(rows.size() > 1);
  int second = 0;
  while (list->child(second)->rect().y() != *std::next(rows.begin())) ++second;
  // The click goes to the window at the reported position and not to the tab itself, so it selects
  // the tab only if the tab really lies there.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                    list->child(second)->rect().center() - windowOrigin);
  QCOMPARE(tabs.currentIndex(), second);
  QVERIFY(list->child(second)->state().selected);
  QVERIFY(!list->child(0)->state().selected);
}

void VerifyLookupsShowTheirArrow(ValueDialog& dialog) {
  ShowExposed(dialog);
  for (LookupCombo* lookup : {dialog.sDBLookupComboBox1, dialog.sDBLookupComboBox2}) {
    // Filled from the lookup itself, so that the style works out the arrow's place for this
    // widget's size and state.
    QStyleOptionComboBox option;
    option.initFrom(lookup);
    option.editable = lookup->isEditable();
    const QRect arrow = lookup->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxArrow, lookup);
    // The grabbed image and the arrow's rectangle both use the lookup's own coordinates, so
    // nothing has to be translated.
    QVERIFY2(DarkPixels(lookup->grab().toImage(), arrow) > 3, qPrintable(lookup->objectName()));
  }
}

void VerifyDialogFieldsNamed(ValueDialog& dialog) {
  const std::pair<QWidget*, QLabel*> fields[] = {{dialog.sDBLookupComboBox1, dialog.sLabel1},
                                                 {dialog.sDBLookupComboBox2, dialog.sLabel2},
                                                 {dialog.Edit1, dialog.sLabel3}};
  // A screen reader should announce a field by the label beside it, so the accessible name must
  // equal the label's text.
  for (const auto& [field, label] : fields)
    QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), label->text());
}

void VerifyGridReportsVisibleColumns(DataGrid& grid) {
  QStringList titles;
  // Hidden columns are left out, as accessibility tools must not hear of a column the user cannot
  // see.
  for (const GridColumn& column : grid.Columns())
    if (!column.hidden) titles << column.title;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
  QAccessibleTableInterface* cells = table->tableInterface();
  QVERIFY(cells);
  QCOMPARE(cells->columnCount(), static_cast<int>(titles.size()));
  QStringList described, headers;
  // The titles are reported in two ways, as column descriptions and as header children of the
  // table, and both must give the same list in the same order.
  for (int column = 0; column < cells->columnCount(); ++column)
    described << cells->columnDescription(column);
  for (int i = 0; i < table->childCount(); ++i)
    if (table->child(i)->role() == QAccessible::ColumnHeader)
      headers << table->child(i)->text(QAccessible::Name);
  QCOMPARE(described, titles);
  QCOMPARE(headers, titles);
  // The last check asks the cells of the first row for their header, which an empty grid does not
  // have.
  if (cells->rowCount() == 0) return;
  for (int column = 0; column < cells->columnCount(); ++column) {
    const QList<QAccessibleInterface*> header =
        cells->cellAt(0, column)->tableCellInterface()->columnHeaderCells();
    QCOMPARE(header.size(), 1);
    QCOMPARE(header[0]->text(QAccessible::Name), titles[column]);
  }
}

// Expects a visible dialog whose value field holds "12,5" and whose lookups have no choice. The
// steps build on each other, from "12,5" over "2,5" to "2,".
void VerifyValueFieldKeys(ValueDialog& dialog) {
  QLineEdit& value = *dialog.Edit1;
  QCOMPARE(value.text(), QString("12,5"));
  // With everything selected, an accepted key would replace the whole text. The refused letter
  // must leave both the text and the selection as they were.
  value.selectAll();
  X11Key(value, Qt::Key_X, "x");
  QCOMPARE(value.text(), QString("12,5"));
  QCOMPARE(value.selectedText(), QString("12,5"));
  value.setCursorPosition(0);
  X11Key(value, Qt::Key_Delete, "\x7f");
  QCOMPARE(value.text(), QString("2,5"));
  // Moves the cursor behind the 5 without selecting, so Backspace removes that one character.
  value.end(false);
  X11Key(value, Qt::Key_Backspace, "\b");
  QCOMPARE(value.text(), QString("2,"));
  // Return in the field must act as one click on the save button, neither none nor two.
  QSignalSpy saves(dialog.sBitBtn1, &QPushButton::clicked);
  X11Key(value, Qt::Key_Return, "\r");
  QCOMPARE(saves.count(), 1);
  QVERIFY(dialog.isVisible());  // nothing was chosen, so nothing saved
  // Escape closes the dialog and also empties the field, so the old value does not show when it is
  // opened again.
  X11Key(value, Qt::Key_Escape, "\x1b");
  QVERIFY(!dialog.isVisible());
  QVERIFY(value.text().isEmpty());
}
