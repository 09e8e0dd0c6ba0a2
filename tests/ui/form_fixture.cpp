#include "form_fixture.h"

#include <QLineEdit>
#include <QTest>

#include "data/connection.h"
#include "data/dataset.h"
#include "ui/lookup_combo.h"

void ChooseInLookup(LookupCombo& lookup, const QString& shown) {
  const int index = lookup.findText(shown);
  if (index < 0) qFatal("%s not listed", qPrintable(shown));
  lookup.setCurrentIndex(index);
  emit lookup.activated(index);
}

void TypeInto(QLineEdit& field, const QString& text) {
  field.clear();
  QTest::keyClicks(&field, text);
}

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

void RefuseWrites(Connection& connection, const std::string& table, const std::string& operation) {
  connection.Execute("CREATE TRIGGER refuse_" + operation + " BEFORE " + operation + " ON " +
                     table + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
}
