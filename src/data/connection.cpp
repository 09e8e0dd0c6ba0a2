#include "data/connection.h"

#include <sqlite3.h>

#include <cstdlib>

#include "data/database_key.h"
#include "data/db_error.h"
#include "data/statement.h"

namespace {
constexpr int kBusyTimeoutMs = 5000;  // another program may hold the file for a moment
constexpr const char* kDefaultPassword = "Qelmo-tun3527";
}  // namespace

std::string DatabasePasswordSetting() {
  const char* value = std::getenv("KVOTAR_DB_PASSWORD");
  return value && *value ? value : kDefaultPassword;
}

Connection::~Connection() { Close(); }

void Connection::Open(const std::string& path, const std::string& password) {
  Close();
  sqlite3* db = nullptr;
  // Read-write only: a missing file is an error, never a new empty database.
  const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  try {
    if (opened != SQLITE_OK) ThrowEngineError(db);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    ApplyDatabaseKey(db, password);
    // The first read checks the key: a wrong one or a foreign file fails here.
    Statement check(db, "SELECT count(*) FROM sqlite_master");
    check.Step();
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
  if (!db_) throw DbError("The database is not connected");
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
