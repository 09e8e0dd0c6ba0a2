#pragma once

#include <map>
#include <string>
#include <vector>

#include "docx_reader.h"
#include "spo_report/report_rows.h"

// Checks both reports' tests make on a written document.

struct CellFormat {
  const char* what;
  int tableRow;
  int cellIndex;  // position among the row's cells after its merges, from 0
  int span;
  bool bold, italic;
  const char* alignment;  // w:jc
};
// Each cell holds text in Times New Roman 10 with its span, weight, slant and alignment.
void ExpectCellFormats(const DocxDocument& document, const std::vector<CellFormat>& formats);

struct TitleLine {
  std::string text;
  bool bold, centred;
};
// The title block: exactly these lines in Times New Roman 14.
void ExpectTitleBlock(const DocxDocument& document, const std::vector<TitleLine>& lines);

// Column-2 text of a fixed row as the table shows it (a merged group heading in column 1), and
// what the row map says it is.
std::string FixedRowText(const std::vector<DocxCell>& row);
std::string ExpectedText(const ReportRow& row);

// Table row of fixed row `fixed` when the loop blocks below the given sub-headings hold records.
int TableRowOf(int fixed, const std::map<int, int>& recordsBelowSubHeading);
