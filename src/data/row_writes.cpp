/*
 * Holds the steps around a table write: narrowing to one row and undoing leftovers, reopening a
 * query with a changed line, and reading integer keys strictly.
 */
#include "data/row_writes.h"

#include <cerrno>
#include <cstdlib>

#include "data/dataset.h"
#include "data/db_error.h"

TableWrite::TableWrite(Dataset& table) : table_(table) {}

TableWrite::TableWrite(Dataset& table, const std::string& filter) : table_(table) {
  table_.SetFiltered(false);
  table_.SetFilter(filter);
  // Set before the filter goes on, so Release also clears it when SetFiltered throws.
  filtered_ = true;
  try {
    table_.SetFiltered(true);
    if (!table_.HasCurrentRow()) throw DbError("Запись не найдена: " + filter);
  } catch (...) {
    // The destructor does not run when a constructor throws.
    Release();
    throw;
  }
}

TableWrite::~TableWrite() { Release(); }

void TableWrite::Release() noexcept {
  // The write's own error is the one the user sees; these steps only tidy up.
  try {
    if (table_.State() == DatasetState::Edit || table_.State() == DatasetState::Insert)
      table_.Cancel();
  } catch (...) {
  }
  try {
    if (filtered_) table_.SetFiltered(false);
  } catch (...) {
  }
  filtered_ = false;
}

void ReopenWithSqlLine(Query& query, int line, const std::string& text) {
  // SetSqlLine refuses an open dataset.
  query.Close();
  query.SetSqlLine(line, text);
  query.Open();
}

long long KeyAsInteger(const std::string& text) {
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // "12a" stops at the 'a'; errno reveals an overflow.
  if (text.empty() || *end != '\0' || errno != 0)
    throw DbError("\"" + text + "\" не является целым числом");
  return value;
}
