/*
 * Hands the password bytes to sqlite3_key and turns a refusal into an exception.
 */
#include "data/database_key.h"

#include <sqlite3.h>

#include "data/statement.h"

void ApplyDatabaseKey(sqlite3* db, const std::string& password) {
  if (sqlite3_key(db, password.data(), static_cast<int>(password.size())) != SQLITE_OK) {
    ThrowEngineError(db);
  }
}
