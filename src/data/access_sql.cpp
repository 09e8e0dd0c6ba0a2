#include <string>

#include "data/dataset.h"

// Access writes string literals in double quotes ("" inside is one quote); SQLite reads double
// quotes as identifiers. Single-quoted literals pass through untouched.
std::string TranslateAccessSql(const std::string& sql) {
  std::string result;
  result.reserve(sql.size() + 8);
  for (size_t i = 0; i < sql.size(); ++i) {
    const char c = sql[i];
    if (c == '\'') {
      const size_t end = sql.find('\'', i + 1);
      const size_t stop = end == std::string::npos ? sql.size() : end + 1;
      result.append(sql, i, stop - i);
      i = stop - 1;
      continue;
    }
    if (c != '"') {
      result += c;
      continue;
    }
    result += '\'';
    for (++i; i < sql.size(); ++i) {
      if (sql[i] == '"') {
        if (i + 1 < sql.size() && sql[i + 1] == '"') {
          result += '"';
          ++i;
          continue;
        }
        break;
      }
      if (sql[i] == '\'') result += '\'';
      result += sql[i];
    }
    result += '\'';
  }
  return result;
}
