#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

// One cell of the first sheet: a written number or shared text, or a template cell kept as it
// was. Small, since an export holds one per value.
struct XlsxCell {
  enum class Kind : std::uint8_t { Empty, Number, SharedText, Kept };
  Kind kind = Kind::Empty;
  int style = 0;
  // SharedText: the shared string's index. Number and Kept: where the sheet stores the number
  // in file form, or the kept cell's XML after its s attribute (` t="s"><v>3</v>`).
  int index = 0;
};

// The rows of a sheet's sheetData, addressed from 1, written out as one stream of XML.
class XlsxSheetData {
 public:
  // Takes over the template's rows; throws OfficeError naming `path` for a broken reference.
  void Load(pugi::xml_node sheetData, const std::string& path);

  // The cell at (row, column), made on first use; throws OfficeError outside the sheet.
  XlsxCell& Cell(int row, int column);
  // Makes `cell` a number, `fileForm` as the file writes it ("12.5").
  void SetNumber(XlsxCell& cell, std::string_view fileForm);

  // "A1" for an empty sheet, else the used range such as "A1:I12".
  std::string Dimension() const;
  // About the size of the rows' XML, to reserve the output once.
  size_t EstimatedXmlSize() const;
  void AppendRows(std::string& out) const;

 private:
  struct Row {
    std::string attributes;  // the template row's attributes other than r and spans
    std::vector<XlsxCell> cells;
  };
  int Store(std::string_view value);  // each value ends in a NUL, which XML never holds
  std::string_view Stored(const XlsxCell& cell) const { return stored_.data() + cell.index; }
  void AppendCell(std::string& out, const std::string& reference, const XlsxCell& cell) const;

  std::vector<Row> rows_;
  std::string stored_;
  size_t widestRow_ = 0;  // cells of the widest row, so that a new row is sized at once
};
