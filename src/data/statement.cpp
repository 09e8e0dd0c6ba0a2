/*
 * Wraps SQLite calls so that failures surface as DbError. A Statement is prepared by its
 * constructor, given values, stepped row by row and finalized by its destructor; Reset makes it
 * ready for another run.
 */
#include "data/statement.h"

#include "data/db_error.h"
#include "data/engine_messages.h"

void ThrowEngineError(sqlite3* db) {
  // Without a connection there is no message to ask for, so memory exhaustion is reported instead.
  if (!db) throw DbError(EngineErrorText(SQLITE_NOMEM, "out of memory"));
  throw DbError(EngineErrorText(sqlite3_extended_errcode(db), sqlite3_errmsg(db)));
}

void ExecuteSql(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  if (result != SQLITE_OK) {
    // The text is copied first, because sqlite3_free releases the buffer that message points to.
    const std::string text = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    throw DbError(EngineErrorText(result, text));
  }
}

Statement::Statement(sqlite3* db, const std::string& sql) : db_(db) {
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement_, nullptr) !=
      SQLITE_OK) {
    // The destructor will not run after this throw, but a failed prepare leaves statement_ null,
    // so nothing leaks.
    ThrowEngineError(db);
  }
}

Statement::~Statement() { sqlite3_finalize(statement_); }

void Statement::BindText(int index, const std::string& value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string need not outlive the
  // call.
  if (sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK) {
    ThrowEngineError(db_);
  }
}

void Statement::BindInt(int index, long long value) {
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) ThrowEngineError(db_);
}

void Statement::BindNull(int index) {
  if (sqlite3_bind_null(statement_, index) != SQLITE_OK) ThrowEngineError(db_);
}

bool Statement::Step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  ThrowEngineError(db_);
}

void Statement::Reset() {
  sqlite3_reset(statement_);
  // A reset alone keeps the old values; after clearing, a parameter not bound again is NULL.
  sqlite3_clear_bindings(statement_);
}

int Statement::ColumnCount() const { return sqlite3_column_count(statement_); }

std::string Statement::ColumnName(int column) const {
  const char* name = sqlite3_column_name(statement_, column);
  return name ? name : "";
}

bool Statement::ColumnIsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

bool Statement::ColumnIsInteger(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

std::string Statement::ColumnText(int column) const { return std::string(ColumnTextView(column)); }

std::string_view Statement::ColumnTextView(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // NULL and empty text look alike here; ask ColumnIsNull first to tell them apart.
  if (!text) return {};
  return {text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))};
}

long long Statement::ColumnInt(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::string QuoteIdentifier(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) {
    quoted += c;
    // Doubles an inner quote: a"b becomes "a""b".
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}
