#include "data/connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "data/database_key.h"
#include "data/db_error.h"
#include "data/statement.h"

namespace {
constexpr int kBusyTimeoutMs = 5000;  // another program may hold the file for a moment
constexpr const char* kDefaultPassword = "Qelmo-tun3527";
constexpr const char* kPasswordVariable = "KVOTAR_DB_PASSWORD";

std::optional<std::string>& TakenPassword() {
  static std::optional<std::string> taken;
  return taken;
}

std::string PasswordFromEnvironment() {
  const char* value = std::getenv(kPasswordVariable);
  return value && *value ? value : kDefaultPassword;
}

std::vector<std::string> TableNames(sqlite3* db) {
  std::vector<std::string> names;
  Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
  while (tables.Step()) names.push_back(tables.ColumnText(0));
  return names;
}

// Refuses a file without the program's tables (a 0-byte file passes the key check as an
// empty database): nothing may write to it, not even the switch to WAL.
void RequireTables(sqlite3* db, const std::string& path, const std::vector<std::string>& required) {
  const std::vector<std::string> present = TableNames(db);
  const bool complete =
      !present.empty() && std::all_of(required.begin(), required.end(), [&](const auto& table) {
        return std::find(present.begin(), present.end(), table) != present.end();
      });
  if (!complete) {
    throw DbError("Файл " + path + " не является базой данных программы: в нём нет её таблиц");
  }
}
}  // namespace

std::string DatabasePasswordSetting() {
  return TakenPassword() ? *TakenPassword() : PasswordFromEnvironment();
}

void TakeDatabasePasswordSetting() {
  if (TakenPassword()) return;
  TakenPassword() = PasswordFromEnvironment();
#ifdef _WIN32
  _putenv_s(kPasswordVariable, "");
#else
  unsetenv(kPasswordVariable);
#endif
}

Connection::~Connection() { Close(); }

void Connection::Open(const std::string& path, const std::string& password,
                      const std::vector<std::string>& requiredTables) {
  Close();
  sqlite3* db = nullptr;
  // Read-write only: a missing file is an error, never a new empty database.
  const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  try {
    if (opened != SQLITE_OK) ThrowEngineError(db);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    ApplyDatabaseKey(db, password);
    // The first read checks the key: a wrong one or a foreign file fails here.
    RequireTables(db, path, requiredTables);
  } catch (...) {
    sqlite3_close(db);
    throw;
  }
  db_ = db;
  try {
    Execute("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=OFF;");
  } catch (...) {
    Close();
    throw;
  }
}

void Connection::Close() {
  if (!db_) return;
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

void Connection::Execute(const std::string& sql) { ExecuteSql(Handle(), sql); }

sqlite3* Connection::Handle() const {
  if (!db_) throw DbError("База данных не подключена");
  return db_;
}

TransactionScope::TransactionScope(Connection& connection) : connection_(connection) {
  connection_.Execute("BEGIN IMMEDIATE");
}

TransactionScope::~TransactionScope() {
  if (done_) return;
  try {
    connection_.Execute("ROLLBACK");
  } catch (const DbError&) {
    // The engine may already have rolled back on the failing statement.
  }
}

void TransactionScope::Commit() {
  connection_.Execute("COMMIT");
  done_ = true;
}
