#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <vector>

// One cell of the first sheet: a written number or shared text, or a template cell kept as it
// was.
struct XlsxCell {
  enum class Kind : std::uint8_t { Empty, Number, SharedText, Kept };
  Kind kind = Kind::Empty;
  int style = 0;
  int sharedIndex = 0;
  // A number in file form; for a kept cell its XML after the s attribute: ` t="s"><v>3</v>`.
  std::string value;
};

// The rows of a sheet's sheetData, addressed from 1, written out as one stream of XML.
class XlsxSheetData {
 public:
  // Takes over the template's rows; throws OfficeError naming `path` for a broken reference.
  void Load(pugi::xml_node sheetData, const std::string& path);

  // The cell at (row, column), made on first use; throws OfficeError outside the sheet.
  XlsxCell& Cell(int row, int column);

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
  std::vector<Row> rows_;
};
