#pragma once

#include <QString>
#include <QTest>
#include <QWidget>
#include <cstddef>
#include <string>
#include <vector>

class Connection;
class Dataset;
class LookupCombo;
class QLineEdit;
class QTabWidget;
class DataGrid;
class ValueDialog;

// What the workbook and value-dialog tests of both sides drive their forms with.

// The child of `parent` named `name`; the test stops when there is none.
template <typename T>
T& Named(QWidget& parent, const QString& name) {
  auto* found = parent.findChild<T*>(name);
  if (!found) qFatal("no %s", qPrintable(name));
  return *found;
}

// The data rows of a table of cases: one per case, named by its tag, holding its place in the
// table as "index".
template <typename Case, std::size_t N>
void AddCaseRows(const Case (&cases)[N]) {
  QTest::addColumn<int>("index");
  for (std::size_t i = 0; i < N; ++i) QTest::newRow(cases[i].tag) << static_cast<int>(i);
}

// As the user picks the entry shown as `shown` in a lookup.
void ChooseInLookup(LookupCombo& lookup, const QString& shown);
// As the user types `text` into an emptied field.
void TypeInto(QLineEdit& field, const QString& text);

// Field `column` of the row of `table` whose `keyColumn` holds `key`, "" when none.
std::string RowField(Dataset& table, const std::string& keyColumn, const std::string& key,
                     const std::string& column);
// Field `field` of every row of `rows`, top to bottom.
std::vector<std::string> ColumnTexts(Dataset& rows, int field);

// Makes the next write to `table` of SQLite fail ("INSERT", "UPDATE" or "DELETE").
void RefuseWrites(Connection& connection, const std::string& table, const std::string& operation);

// The skin of the program folder (Topaz.qss) on the whole application while it lives.
class ShippedSkin {
 public:
  explicit ShippedSkin(const std::string& programFolder);
  ~ShippedSkin();
};

// A key as X11 gives it: with the character it types, a control character for Backspace ("\b"),
// Delete ("\x7f"), Tab, Return and Escape. QTest's own key events carry none for most keys.
void X11Key(QWidget& widget, Qt::Key key, const QString& text);

// Shows the window of `tabs` and checks every tab: assistive technology reports it by its caption
// at a rectangle inside the bar and the window, its caption is drawn inside that rectangle, and
// a click there through the window (in the second row) makes it the current tab.
void VerifyTabsDrawnWhereReported(QTabWidget& tabs);

// Shows `dialog` and checks that each of its lookups draws its drop-down arrow.
void VerifyLookupsShowTheirArrow(ValueDialog& dialog);

// Checks that assistive technology knows each field of `dialog` by the text of its label.
void VerifyDialogFieldsNamed(ValueDialog& dialog);

// Checks that assistive technology sees `grid` as a table of its visible columns only, each
// with its title, a header of its own, and cells once there are rows.
void VerifyGridReportsVisibleColumns(DataGrid& grid);

// On the shown `dialog` holding "12,5" in its value field: a refused character typed over the
// selected value changes nothing, selection included; keys with the control characters X11 gives
// them act as in a plain field: Delete and Backspace edit, Return presses "Сохранить", Escape
// presses "Отменить".
void VerifyValueFieldKeys(ValueDialog& dialog);
