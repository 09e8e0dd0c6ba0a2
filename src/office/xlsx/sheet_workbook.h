#pragma once

#include <memory>
#include <string>

// The spreadsheet engine: an Office Open XML workbook opened from a template, with the cell
// operations the exports use on its first sheet. Rows and columns count from 1. Errors throw
// OfficeError naming the file.
class SheetWorkbook {
 public:
  // WorkBooks.Open: reads the parts the engine edits; the template file itself is never written.
  explicit SheetWorkbook(const std::string& templatePath);
  ~SheetWorkbook();
  SheetWorkbook(const SheetWorkbook&) = delete;
  SheetWorkbook& operator=(const SheetWorkbook&) = delete;

  // Cells(row, column).NumberFormat := format; the exports use "@", the text format, only.
  void SetNumberFormat(int row, int column, const std::string& format);
  // Cells(row, column) := value. With the text format the value is kept as text exactly;
  // without it, a Russian decimal ("12", "12,5", ",5") becomes a number, anything else text.
  // An empty value empties the cell.
  void SetValue(int row, int column, const std::string& value);

  // Writes the whole package under `path` (temporary file beside it, then renamed into place);
  // the other parts of the template stay as they were.
  void SaveAs(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
