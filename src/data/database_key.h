#pragma once

#include <string>

struct sqlite3;

// Keys a freshly opened handle with `password` (SQLCipher); throws DbError.
void ApplyDatabaseKey(sqlite3* db, const std::string& password);
