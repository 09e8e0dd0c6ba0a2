/*
 * Keeps a query's SQL as separate lines and translates the joined text when it is built and after
 * each line change, so SelectSql only returns a stored string.
 */
#include "data/dataset.h"
#include "data/db_error.h"

Query::Query(Connection& connection, std::string name, std::vector<std::string> sqlLines)
    : Dataset(connection, std::move(name)), lines_(std::move(sqlLines)) {
  Translate();
}

void Query::SetSqlLine(int index, const std::string& line) {
  // Both checks come before the first assignment, so a refused call leaves the text as it was.
  if (Active()) throw DbError(Name() + ": Cannot perform this operation on an open dataset");
  if (index < 0 || index >= static_cast<int>(lines_.size())) {
    throw DbError(Name() + ": the SQL text has no line " + std::to_string(index));
  }
  lines_[index] = line;
  Translate();
}

std::string Query::SelectSql() const { return sql_; }

void Query::Translate() {
  std::string sql;
  for (const std::string& line : lines_) {
    if (!sql.empty()) sql += '\n';
    sql += line;
  }
  sql_ = TranslateAccessSql(sql);
}
