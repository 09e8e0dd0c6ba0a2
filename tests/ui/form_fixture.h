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
