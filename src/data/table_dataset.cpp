#include "data/dataset.h"
#include "data/statement.h"

TableDataset::TableDataset(Connection& connection, std::string name, std::string table)
    : Dataset(connection, std::move(name)), table_(std::move(table)) {}

// The rowid comes first and hidden: it finds the row again for update and delete.
std::string TableDataset::SelectSql() const {
  return "SELECT rowid, * FROM " + QuoteIdentifier(table_);
}
