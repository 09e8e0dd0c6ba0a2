/*
 * Holds a table as a grid of cells in row order and writes it out as WordprocessingML. Merging
 * keeps the grid's size: the first cell's span grows and the cells it absorbs drop to a span of 0.
 * Lookup, text length and output all skip those, so callers see the visible cells numbered from 1
 * without gaps. Widths belong to grid columns, and a merged cell takes the sum of those it covers.
 */
#include "office/docx/word_table.h"

#include "office/docx/word_xml.h"
#include "office/package/office_error.h"

namespace {
constexpr int kPlainGridFormat = 16;
constexpr int kTwipsPerPoint = 20;
constexpr int kMaxWidthPoints = 1584;  // 22 inches, the widest a word processor allows
// Border sizes count eighths of a point, so 4 is a half-point line.
constexpr char kBorders[] =
    "<w:tblBorders>"
    "<w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
    "<w:left w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
    "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
    "<w:right w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
    "<w:insideH w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
    "<w:insideV w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
    "</w:tblBorders>";
// The cell margins a word processor gives a new table.
constexpr char kLayoutAndMargins[] =
    "<w:tblLayout w:type=\"fixed\"/>"
    "<w:tblCellMar><w:left w:w=\"108\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/>"
    "</w:tblCellMar>";

std::string CellName(int row, int column) {
  return "(" + std::to_string(row) + ", " + std::to_string(column) + ")";
}
}  // namespace

WordTableModel::WordTableModel(int rows, int columns, int textWidth, FontNames& fonts,
                               const FormatDefaults& defaults)
    : rows_(rows), columns_(columns), fonts_(fonts), defaults_(defaults) {
  if (rows < 1 || columns < 1) {
    throw OfficeError("Недопустимый размер таблицы: " + std::to_string(rows) + " × " +
                      std::to_string(columns));
  }
  // Equal widths in whole units; the remainder is dropped, so 9638 over 4 columns gives 2409 each
  // and a table 9636 wide.
  gridWidths_.assign(static_cast<size_t>(columns), textWidth / columns);
  cells_.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), CellModel(fonts));
}

void WordTableModel::AutoFormat(int format, bool applyBorders) {
  if (format != kPlainGridFormat) {
    throw OfficeError("Формат таблицы " + std::to_string(format) + " не поддерживается");
  }
  borders_ = applyBorders;
}

void WordTableModel::SetColumnWidth(int column, int points) {
  if (column < 1 || column > columns_) {
    throw OfficeError("В таблице нет столбца " + std::to_string(column));
  }
  if (points < 1 || points > kMaxWidthPoints) {
    throw OfficeError("Недопустимая ширина столбца: " + std::to_string(points));
  }
  // Sets a grid column, whatever cells are merged across it; 100 points are stored as 2000.
  gridWidths_[static_cast<size_t>(column - 1)] = points * kTwipsPerPoint;
}

WordTableModel::CellModel& WordTableModel::At(int row, int column) {
  if (row >= 1 && row <= rows_ && column >= 1) {
    CellModel* first = &cells_[static_cast<size_t>(row - 1) * static_cast<size_t>(columns_)];
    // Counts visible cells, not grid columns. In a row with spans 1, 2, 0, 1, column 3 is the
    // fourth slot.
    int seen = 0;
    for (CellModel* cell = first; cell != first + columns_; ++cell) {
      if (cell->data.span > 0 && ++seen == column) return *cell;
    }
  }
  throw OfficeError("В таблице нет ячейки " + CellName(row, column));
}

WordCell& WordTableModel::Cell(int row, int column) { return At(row, column); }

void WordTableModel::Merge(int row, int column, int lastColumn) {
  if (lastColumn < column) throw OfficeError("Нельзя объединить ячейки " + CellName(row, column));
  CellModel& first = At(row, column);
  // Looked up before any change, so a bad range throws with the row still intact.
  At(row, lastColumn);  // both ends must exist
  for (int merged = column + 1; merged <= lastColumn; ++merged) {
    // In a row of five, merging 2 to 4 absorbs column 3 twice: after the first pass the old fourth
    // cell is number 3. The span ends at 3, and the old fifth cell becomes number 3.
    CellModel& next = At(row, column + 1);  // the cells after `first` move left as they go
    first.data.span = static_cast<uint16_t>(first.data.span + next.data.span);
    next.data.span = 0;
    // Empty cells add no line break; "A", "" and "B" merge into "A\nB".
    if (!next.data.text.empty()) {
      first.data.text += (first.data.text.empty() ? "" : "\n") + next.data.text;
    }
  }
}

long WordTableModel::TextLength() const {
  // An empty table of 2 × 2 counts 2 row marks and 4 cell marks: 6.
  long length = rows_;  // end-of-row marks
  for (const CellModel& cell : cells_) {
    if (cell.data.span > 0) length += Utf16Length(cell.data.text) + 1;  // + end-of-cell mark
  }
  return length;
}

void WordTableModel::AppendCellXml(std::string& out, const TableCell& cell, int width) const {
  out += "<w:tc><w:tcPr><w:tcW w:w=\"";
  AppendInt(out, width);
  out += "\" w:type=\"dxa\"/>";
  if (cell.span > 1) {
    out += "<w:gridSpan w:val=\"";
    AppendInt(out, cell.span);
    out += "\"/>";
  }
  // Left out where the defaults are known to be horizontal, as it would say nothing new.
  if (cell.orientation >= 0 && !defaults_.horizontal) {
    out += "<w:textDirection w:val=\"lrTb\"/>";  // 0, horizontal
  }
  out += "</w:tcPr><w:p>";
  ParagraphFormat format;
  format.alignment = cell.alignment;
  // The mark carries the cell's format only where no text does.
  const RunFormat mark = cell.text.empty() ? cell.format : RunFormat{};
  AppendParagraphProperties(out, format, mark, fonts_, defaults_);
  if (!cell.text.empty()) AppendRun(out, cell.format, cell.text, fonts_, defaults_.run);
  out += "</w:p></w:tc>";
}

void WordTableModel::AppendXml(std::string& out) const {
  int tableWidth = 0;
  for (const int width : gridWidths_) tableWidth += width;
  out += "<w:tbl><w:tblPr><w:tblW w:w=\"";
  AppendInt(out, tableWidth);
  out += "\" w:type=\"dxa\"/>";
  if (borders_) out += kBorders;
  out += kLayoutAndMargins;
  out += "</w:tblPr><w:tblGrid>";
  for (const int width : gridWidths_) {
    out += "<w:gridCol w:w=\"";
    AppendInt(out, width);
    out += "\"/>";
  }
  out += "</w:tblGrid>";
  for (int row = 0; row < rows_; ++row) {
    out += "<w:tr>";
    const size_t first = static_cast<size_t>(row) * static_cast<size_t>(columns_);
    for (size_t column = 0; column < static_cast<size_t>(columns_); ++column) {
      const TableCell& cell = cells_[first + column].data;
      // An absorbed cell gets no element: the span of the cell on its left already covers its grid
      // column.
      if (cell.span == 0) continue;
      int width = 0;
      // Absorbed slots directly follow their cell, so its span gives the columns to add. With
      // widths 2000, 3000 and 1000 and spans 1, 2 and 0, the second cell is 4000 wide.
      for (size_t k = column; k < column + cell.span; ++k) width += gridWidths_[k];
      AppendCellXml(out, cell, width);
    }
    out += "</w:tr>";
  }
  out += "</w:tbl>";
}
