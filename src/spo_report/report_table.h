#pragma once

#include "spo_report/report_values.h"

class TDM;
class WordTable;

// One cell, each property put on the cell fetched afresh, in this order: bold, italic (only
// when set), size 10, colour index 1, orientation 0, "Times New Roman", alignment, text.
void WriteReportCell(WordTable& table, int row, int column, const std::string& text, bool bold,
                     bool italic, int alignment);

// The records the loop blocks of the row map will write, as their queries stand now.
int LoopRecordCount(TDM& dm, const RowMap& rows);

// Writes the fixed rows of the row map, each sub-heading followed by its loop block.
void WriteReportRows(WordTable& table, TDM& dm, const ReportValues& values);
