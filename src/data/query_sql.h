#pragma once

#include <string>
#include <vector>

// The SQL texts of the named queries, line by line in the Access dialect.
using SqlLines = std::vector<std::string>;

SqlLines SpoGridSql(const std::string& number, int programmeType);
SqlLines VoGridSql(const std::string& indicator, int level);
SqlLines SpoSingleValueSql(const std::string& number);

SqlLines SpecSlujSql();
SqlLines SpecSpecSql();
SqlLines VSpecSql();
SqlLines VigruzkaSql();
SqlLines VigDopSql();
SqlLines VigruzkaVpoSql();
