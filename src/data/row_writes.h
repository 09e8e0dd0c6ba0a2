#pragma once

#include <string>

class Dataset;
class Query;

// One write to a table dataset. When it ends, on every path, an insert or edit that was not
// posted is dropped and a filter it switched on is switched off again, so a failed step leaves
// neither a pending edit nor a narrowed table for the next reader.
class TableWrite {
 public:
  // For an insert.
  explicit TableWrite(Dataset& table);
  // Narrows the table to the row of "Column=value" for an edit or delete; throws DbError, with
  // the filter off again, when no row matches.
  TableWrite(Dataset& table, const std::string& filter);
  ~TableWrite();
  TableWrite(const TableWrite&) = delete;
  TableWrite& operator=(const TableWrite&) = delete;

 private:
  void Release() noexcept;

  Dataset& table_;
  bool filtered_ = false;
};

// Closes `query`, puts `text` into line `line` of its SQL text and opens it again: how the value
// dialogs' lookup lists are narrowed to a programme type or a level.
void ReopenWithSqlLine(Query& query, int line, const std::string& text);

// The integer form of a key read as text; throws DbError when it is none.
long long KeyAsInteger(const std::string& text);
