/*
 * Fills the report table row by row from the row map. WriteReportRows walks the map and keeps the
 * current table row; WriteFixedRow lays out a row by its kind, and WriteLoopBlock adds one row per
 * record below a sub-heading and reports how many. LoopRecordCount adds up those same records in
 * advance, so that the table can be created large enough. The text and format of a cell go through
 * WriteReportCell.
 */
#include "spo_report/report_table.h"

#include "data/field_positions.h"
#include "data/tdm.h"
#include "office/docx/word_document.h"

namespace {
constexpr int kLeft = 0;
constexpr int kCentre = 1;
constexpr int kLastColumn = 4;

void WriteFixedRow(WordTable& table, int at, const ReportRow& row, const ReportValues& values) {
  switch (row.kind) {
    case RowKind::Header:
      for (int column = 1; column <= kLastColumn; ++column)
        WriteReportCell(table, at, column, row.cells[column - 1], true, false, kCentre);
      break;
    case RowKind::GroupHeading:
      // Merged first, so the text is centred across the full width.
      table.Merge(at, 1, kLastColumn);
      WriteReportCell(table, at, 1, row.cells[0], true, false, kCentre);
      break;
    case RowKind::IndicatorTitle:
      WriteReportCell(table, at, 1, row.cells[0], true, false, kCentre);
      // After the merge the row has just two cells, and cell 2 spans the former columns 2 to 4.
      table.Merge(at, 2, kLastColumn);
      WriteReportCell(table, at, 2, row.cells[1], true, values.indicatorTitleItalic, kLeft);
      break;
    case RowKind::ItalicLine:
      WriteReportCell(table, at, 2, row.cells[1], false, true, kLeft);
      break;
    case RowKind::LabelRow:
    case RowKind::FundingLine:
    case RowKind::SubHeading:
      WriteReportCell(table, at, 2, row.cells[1], false, false, kLeft);
      break;
    case RowKind::ValueRow:
      WriteReportCell(table, at, 2, row.cells[1], false, row.italicLabel, kLeft);
      WriteReportCell(table, at, 3, row.cells[2], false, false, kLeft);
      WriteReportCell(table, at, 4, values.singleValue(row.valueSource), false, false, kLeft);
      break;
  }
}

// Record rows below the sub-heading at `tableRow`; returns the rows it moved past.
int WriteLoopBlock(WordTable& table, int tableRow, Query& query, const std::string& unit,
                   const ReportValues& values) {
  // Starts from the first record wherever an earlier reader left the query.
  query.First();
  const int count = query.RecordCount();
  for (int recordIndex = 1; recordIndex <= count; ++recordIndex) {
    // With the sub-heading in row 20 and three records, the records fill rows 21 to 23. Column 1
    // stays unwritten.
    const int at = tableRow + recordIndex;
    const std::string codeAndName =
        query.FieldText(values.loopCodeField) + " " + query.FieldText(values.loopNameField);
    WriteReportCell(table, at, 2, codeAndName, false, false, kLeft);
    WriteReportCell(table, at, 3, unit, false, false, kLeft);
    WriteReportCell(table, at, 4, query.FieldText(GridField::kZnachenie), false, false, kLeft);
    query.Next();
  }
  return query.RecordCount();
}
}  // namespace

void WriteReportCell(WordTable& table, int row, int column, const std::string& text, bool bold,
                     bool italic, int alignment) {
  table.Cell(row, column).SetBold(bold);
  // Bold is set either way, but italic is only ever switched on; a cell that is already italic
  // stays so when false is passed.
  if (italic) table.Cell(row, column).SetItalic(true);
  table.Cell(row, column).SetSize(10);
  table.Cell(row, column).SetColorIndex(1);
  table.Cell(row, column).SetOrientation(0);
  table.Cell(row, column).SetFontName("Times New Roman");
  table.Cell(row, column).SetAlignment(alignment);
  table.Cell(row, column).SetText(text);
}

int LoopRecordCount(TDM& dm, const RowMap& rows) {
  int count = 0;
  // Counts per sub-heading, so a query named by two of them counts twice, just as its records are
  // written twice.
  for (const ReportRow& row : rows)
    if (row.kind == RowKind::SubHeading) count += dm.query(row.loopQuery).RecordCount();
  return count;
}

void WriteReportRows(WordTable& table, TDM& dm, const ReportValues& values) {
  // The running position for rows from firstTableRow on. It drifts away from the map's own numbers
  // as record rows are inserted.
  int tableRow = values.firstTableRow;
  for (const ReportRow& row : *values.rows) {
    // Rows ahead of firstTableRow go to the number given in the map and do not move the running
    // position.
    if (row.row < values.firstTableRow) {
      WriteFixedRow(table, row.row, row, values);
      continue;
    }
    WriteFixedRow(table, tableRow, row, values);
    int recordRows = 0;
    if (row.kind == RowKind::SubHeading)
      recordRows = WriteLoopBlock(table, tableRow, dm.query(row.loopQuery), row.loopUnit, values);
    // One for the fixed row plus its records: a sub-heading in row 20 with three records puts the
    // next fixed row at 24, and with none at 21.
    tableRow += recordRows + 1;
  }
}
