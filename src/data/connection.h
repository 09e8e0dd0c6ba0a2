#pragma once

#include <string>
#include <vector>

struct sqlite3;

// The database password setting: KVOTAR_DB_PASSWORD, default "Qelmo-tun3527".
// Never logged or shown. Once taken, the value taken; until then, the environment's.
std::string DatabasePasswordSetting();

// Start-up reads the setting once and removes it from the environment, so no process the
// program starts inherits the password. Only the first call reads.
void TakeDatabasePasswordSetting();

// One keyed connection to an existing SQLCipher database file (never creates one).
class Connection {
 public:
  Connection() = default;
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens `path` read-write with `password` as key; a missing file, a wrong key, a file that is
  // not a database, or one without any table or without one of `requiredTables` throws DbError,
  // leaves the connection closed and the file as it was.
  void Open(const std::string& path, const std::string& password,
            const std::vector<std::string>& requiredTables = {});
  void Close();
  bool Connected() const { return db_ != nullptr; }

  // Runs statements that take no values (schema, pragmas). Throws DbError.
  void Execute(const std::string& sql);

  sqlite3* Handle() const;  // throws DbError when not connected

 private:
  sqlite3* db_ = nullptr;
};

// Groups several posts into one transaction: commits in Commit(), rolls back when destroyed
// without it. Posts inside the scope join it instead of committing on their own; after a roll
// back, datasets that posted inside it still show those rows until they are re-opened.
class TransactionScope {
 public:
  explicit TransactionScope(Connection& connection);
  ~TransactionScope();
  TransactionScope(const TransactionScope&) = delete;
  TransactionScope& operator=(const TransactionScope&) = delete;
  void Commit();

 private:
  Connection& connection_;
  bool done_ = false;
};
