#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

// Throws DbError with the engine's last message for `db`.
[[noreturn]] void ThrowEngineError(sqlite3* db);

// Runs statements that take no values (schema, pragmas). Throws DbError.
void ExecuteSql(sqlite3* db, const std::string& sql);

// One prepared statement; values are bound, never spliced into the text.
class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void BindText(int index, const std::string& value);  // index counted from 1
  void BindInt(int index, long long value);
  void BindNull(int index);
  bool Step();  // true while a row is ready; throws DbError on failure
  void Reset();

  int ColumnCount() const;
  std::string ColumnName(int column) const;
  bool ColumnIsNull(int column) const;
  bool ColumnIsInteger(int column) const;
  std::string ColumnText(int column) const;
  std::string_view ColumnTextView(int column) const;  // valid until the next Step or Reset
  long long ColumnInt(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// Quotes an identifier for SQL text ("1_1" begins with a digit, so every name is quoted).
std::string QuoteIdentifier(const std::string& name);
