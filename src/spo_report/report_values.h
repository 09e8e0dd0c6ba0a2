#pragma once

#include <functional>
#include <string>
#include <vector>

#include "spo_report/report_rows.h"

class Dataset;

// Everything in which the СПО and ВО reports differ; the builder does the rest the same way.
struct ReportValues {
  std::string waitMessage;
  std::string formTitle;                 // title line 1
  std::string fourthTitleLine;           // title line 4
  std::vector<Dataset*> reopenedTables;  // closed and opened in this order before counting
  Dataset* countedTable = nullptr;       // its records + the fixed rows size the table
  const RowMap* rows = nullptr;
  // Fixed rows before this one stand at their own numbers; from it on they follow TableRow.
  int firstTableRow = 1;
  bool indicatorTitleItalic = false;  // column 2 of an indicator title row
  int loopCodeField = 0;              // record rows' column 2: code field, a blank, name field
  int loopNameField = 0;
  // Column 4 of a value row, by the row's value source; read when the row is written.
  std::function<std::string(int valueSource)> singleValue;
};
