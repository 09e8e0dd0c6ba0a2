/*
 * Holds a sheet's rows as compact cells instead of XML nodes. Load turns template cells into
 * stored XML text, Cell gives access to one position and grows the grid as needed, and AppendRows
 * prints everything back. Texts share one buffer, `stored_`, and a cell's `index` is an offset
 * into it for numbers and kept cells, but a shared string index for shared text.
 */
#include "office/xlsx/xlsx_sheet_data.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <sstream>
#include <string>

#include "office/package/office_error.h"
#include "office/package/xml_utf8.h"
#include "office/xlsx/xlsx_cell_text.h"

namespace {
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

void AppendNumber(std::string& out, int number) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
  out.append(buffer, end);
}

// pugixml returns attribute values with their entities decoded, so they must be encoded again
// before being written between quotes.
std::string EscapedAttribute(const char* value) {
  std::string text;
  for (const char* p = value; *p; ++p) {
    if (const char* entity = MarkupEntity(*p)) {
      text += entity;
    } else if (*p == '"') {
      text += "&quot;";
    } else {
      text += *p;
    }
  }
  return text;
}

std::string OtherAttributes(pugi::xml_node node, std::initializer_list<const char*> skipped) {
  std::string text;
  for (pugi::xml_attribute attribute : node.attributes()) {
    const bool skip = std::any_of(skipped.begin(), skipped.end(), [&](const char* name) {
      return std::strcmp(name, attribute.name()) == 0;
    });
    if (skip) continue;
    // Each attribute brings its own leading space, so the result can follow a tag's earlier
    // attributes directly.
    text +=
        std::string(" ") + attribute.name() + "=\"" + EscapedAttribute(attribute.value()) + "\"";
  }
  return text;
}

std::string InnerXml(pugi::xml_node node) {
  std::ostringstream out;
  for (pugi::xml_node child : node.children()) child.print(out, "", pugi::format_raw);
  return out.str();
}

// "B3" → column 2, row 3; false when `reference` is not a cell reference.
bool ParseReference(const char* reference, int& row, int& column) {
  column = 0;
  const char* p = reference;
  // The letters are read as base 26 digits from 1 to 26: "AA10" gives 1, then 1 * 26 + 1 = 27.
  for (; *p >= 'A' && *p <= 'Z' && p - reference < 3; ++p) column = column * 26 + (*p - 'A' + 1);
  const auto parsed = std::from_chars(p, p + std::strlen(p), row);
  // At least one letter is required and the number must reach the end of the string, so "3", "B"
  // and "B3x" are refused.
  return p != reference && parsed.ec == std::errc() && *parsed.ptr == '\0';
}

bool IsWritten(const XlsxCell& cell) {
  // An empty cell with a style still counts, or its formatting would be lost on saving.
  return cell.kind != XlsxCell::Kind::Empty || cell.style != 0;
}

}  // namespace

void XlsxSheetData::AppendCell(std::string& out, const std::string& reference,
                               const XlsxCell& cell) const {
  out += "<c r=\"";
  out += reference;
  out += '"';
  if (cell.style != 0) {
    out += " s=\"";
    AppendNumber(out, cell.style);
    out += '"';
  }
  switch (cell.kind) {
    case XlsxCell::Kind::Empty:
      out += "/>";
      return;
    case XlsxCell::Kind::Number:
      out += "><v>";
      // The value goes out without escaping, so SetNumber must be given plain number text such as
      // "12.5".
      out += Stored(cell);
      out += "</v></c>";
      return;
    case XlsxCell::Kind::SharedText:
      out += " t=\"s\"><v>";
      AppendNumber(out, cell.index);
      out += "</v></c>";
      return;
    case XlsxCell::Kind::Kept:
      // The kept text begins with the remaining attributes and contains the bracket that closes
      // the start tag, which is why none is added here.
      out += Stored(cell);
      out += "</c>";
      return;
  }
}

void XlsxSheetData::Load(pugi::xml_node sheetData, const std::string& path) {
  const auto broken = [&] { return DamagedFile(path, "неверная ссылка на ячейку листа"); };
  int rowNumber = 0;
  for (pugi::xml_node rowNode : sheetData.children("row")) {
    // A row without a number follows the one before it: after row 5 it is row 6.
    rowNumber = rowNode.attribute("r") ? rowNode.attribute("r").as_int() : rowNumber + 1;
    if (rowNumber < 1 || rowNumber > kMaxRows) throw broken();
    int columnNumber = 0;
    for (pugi::xml_node cellNode : rowNode.children("c")) {
      int cellRow = rowNumber;
      if (cellNode.attribute("r")) {
        // This also sets `columnNumber`, so a cell without a reference that follows B3 lands in
        // column 3.
        if (!ParseReference(cellNode.attribute("r").value(), cellRow, columnNumber)) throw broken();
      } else {
        ++columnNumber;
      }
      // A reference must name the row that holds it; B3 inside row 4 is refused.
      if (cellRow != rowNumber) throw broken();
      // Cell also checks the column limit: "ZZZ" parses as 18278, above 16384, and throws there.
      XlsxCell& cell = Cell(rowNumber, columnNumber);
      cell.kind = XlsxCell::Kind::Kept;
      cell.style = cellNode.attribute("s").as_int();
      // The reference and style are left out because AppendCell writes them anew. Everything else,
      // such as formulas or cell types, is kept as text.
      cell.index = Store(OtherAttributes(cellNode, {"r", "s"}) + ">" + InnerXml(cellNode));
    }
    // A row without cells has not been created by Cell yet, but its attributes still need a place.
    if (static_cast<int>(rows_.size()) < rowNumber) rows_.resize(rowNumber);
    // The number is written by AppendRows, and the column spans may stop being true once cells are
    // added.
    rows_[rowNumber - 1].attributes = OtherAttributes(rowNode, {"r", "spans"});
  }
}

XlsxCell& XlsxSheetData::Cell(int row, int column) {
  if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns) {
    throw OfficeError("Ячейка (" + std::to_string(row) + ", " + std::to_string(column) +
                      ") лежит за пределами листа");
  }
  // Growing either vector can move its contents, so a reference returned by Cell may be used only
  // until the next call that adds rows or cells.
  if (static_cast<int>(rows_.size()) < row) rows_.resize(row);
  std::vector<XlsxCell>& cells = rows_[row - 1].cells;
  const size_t width = static_cast<size_t>(column);
  if (cells.size() < width) {
    widestRow_ = std::max(widestRow_, width);
    // After a row of 12 columns, the first cell of a new row reserves room for 12, so filling it
    // from left to right allocates once.
    if (cells.capacity() < width) cells.reserve(widestRow_);
    cells.resize(width);
  }
  return cells[column - 1];
}

void XlsxSheetData::SetNumber(XlsxCell& cell, std::string_view fileForm) {
  cell.kind = XlsxCell::Kind::Number;
  cell.index = Store(fileForm);
}

int XlsxSheetData::Store(std::string_view value) {
  // The buffer only grows here, so earlier offsets stay valid; replacing a cell's value leaves its
  // old text behind unused. The zero byte marks where each value ends.
  const auto at = static_cast<int>(stored_.size());
  stored_ += value;
  stored_ += '\0';
  return at;
}

std::string XlsxSheetData::Dimension() const {
  // Zero in `firstRow` and `lastRow` means nothing was found yet, and `firstColumn` starts past
  // the last column so that the first written cell lowers it. Cells written at B2 and D5 give
  // "B2:D5".
  int firstRow = 0, lastRow = 0, firstColumn = kMaxColumns + 1, lastColumn = 0;
  for (size_t r = 0; r < rows_.size(); ++r) {
    const std::vector<XlsxCell>& cells = rows_[r].cells;
    for (size_t c = 0; c < cells.size(); ++c) {
      if (!IsWritten(cells[c])) continue;
      if (firstRow == 0) firstRow = static_cast<int>(r) + 1;
      lastRow = static_cast<int>(r) + 1;
      firstColumn = std::min(firstColumn, static_cast<int>(c) + 1);
      lastColumn = std::max(lastColumn, static_cast<int>(c) + 1);
    }
  }
  if (lastRow == 0) return "A1";
  return ColumnLetters(firstColumn) + std::to_string(firstRow) + ":" + ColumnLetters(lastColumn) +
         std::to_string(lastRow);
}

size_t XlsxSheetData::EstimatedXmlSize() const {
  // These sizes only guide the reservation; a low estimate costs a reallocation, not correctness.
  constexpr size_t kRowTags = 24, kCell = 40;
  size_t size = 0;
  for (const Row& row : rows_) {
    size += kRowTags + row.attributes.size();
    size += kCell * row.cells.size();
  }
  return size + stored_.size();
}

void XlsxSheetData::AppendRows(std::string& out) const {
  // Column letters are worked out once and shared by all rows, and `reference` reuses its storage,
  // which matters in sheets with many cells.
  std::vector<std::string> letters;
  std::string reference;
  for (size_t r = 0; r < rows_.size(); ++r) {
    const Row& row = rows_[r];
    // A row with nothing to show is skipped, but one with attributes is written even without
    // cells, so settings such as its height survive.
    if (row.attributes.empty() && std::none_of(row.cells.begin(), row.cells.end(), IsWritten)) {
      continue;
    }
    char number[16];
    const auto numberEnd = std::to_chars(number, number + sizeof number, r + 1).ptr;
    out += "<row r=\"";
    out.append(number, numberEnd);
    out += '"';
    out += row.attributes;
    out += '>';
    if (letters.size() < row.cells.size()) {
      for (size_t c = letters.size(); c < row.cells.size(); ++c) {
        letters.push_back(ColumnLetters(static_cast<int>(c) + 1));
      }
    }
    // Rows and cells are printed by position, so they go out in ascending order whatever order
    // they were set in.
    for (size_t c = 0; c < row.cells.size(); ++c) {
      const XlsxCell& cell = row.cells[c];
      if (!IsWritten(cell)) continue;
      reference.assign(letters[c]);
      // The row's digits, converted once above, complete the reference: "B" and "3" make "B3".
      reference.append(number, numberEnd);
      AppendCell(out, reference, cell);
    }
    out += "</row>";
  }
}
