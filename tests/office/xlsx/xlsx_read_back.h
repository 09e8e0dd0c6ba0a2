#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

// A written workbook read back straight from the archive, independently of the engine.
class XlsxReadBack {
 public:
  struct Cell {
    std::string type;         // the t attribute: "" (number), "inlineStr", "s", "str" …
    std::string text;         // the value as a reader sees it, escapes undone
    bool textFormat = false;  // its cell format has the number format 49 ("@")
    bool hasFormula = false;
  };

  explicit XlsxReadBack(const std::string& path);

  const std::string& Part(const std::string& name) const;  // raw bytes; "" when missing
  std::vector<std::string> PartNames() const;
  // Cells of the first sheet by reference ("A1"); rows by number.
  const std::map<std::string, Cell>& Cells() const { return cells_; }
  const Cell* Find(const std::string& reference) const;
  // The texts of `columns` ("A", "B" …) in `row`, "" for a missing cell.
  std::vector<std::string> RowTexts(int row, const std::vector<std::string>& columns) const;
  std::vector<int> RowNumbers() const { return rows_; }
  std::string Dimension() const { return dimension_; }
  pugi::xml_node CellXfs() const { return styles_.child("styleSheet").child("cellXfs"); }

 private:
  std::map<std::string, std::string> parts_;
  std::vector<std::string> order_;
  std::map<std::string, Cell> cells_;
  std::vector<int> rows_;
  std::string dimension_;
  pugi::xml_document styles_;
};
