#pragma once

#include <string>

class Dataset;
class Messages;

// "Удалить запись" under a grid over `rows`: with no current row says so; after a Yes deletes from
// `table` the row whose `keyColumn` holds the key of `rows`' current row, then re-opens the table
// and `rows`.
void DeleteGridRow(Messages& messages, Dataset& table, const std::string& keyColumn, Dataset& rows);
