#pragma once

#include <memory>
#include <string>

// The document engine: a word-processing document made from an Office Open XML template, with
// exactly the operations the annexed forms and the reports use. Errors throw OfficeError.
// Alignment: 0 left, 1 centre. Rows and columns count from 1.

class WordCell {
 public:
  virtual ~WordCell() = default;
  virtual void SetBold(bool bold) = 0;
  virtual void SetItalic(bool italic) = 0;
  virtual void SetSize(int points) = 0;
  virtual void SetColorIndex(int index) = 0;         // 1 = black
  virtual void SetOrientation(int orientation) = 0;  // 0 = horizontal
  virtual void SetFontName(const std::string& name) = 0;
  virtual void SetAlignment(int alignment) = 0;
  virtual void SetText(const std::string& text) = 0;
};

class WordTable {
 public:
  virtual ~WordTable() = default;
  virtual int RowCount() const = 0;
  virtual void AutoFormat(int format, bool applyBorders) = 0;  // 16 with borders: a plain grid
  virtual void SetColumnWidth(int column, int points) = 0;
  // Cell(row, column); after a merge the merged cell keeps the first cell's column number.
  virtual WordCell& Cell(int row, int column) = 0;
  // Merges Cell(row, column) with Cell(row, lastColumn) (the report always passes 4).
  virtual void Merge(int row, int column, int lastColumn) = 0;
};

class WordSelection {
 public:
  virtual ~WordSelection() = default;
  virtual void SetLineUnitAfter(double lines) = 0;
  virtual void SetLineUnitBefore(double lines) = 0;
  virtual void SetFontName(const std::string& name) = 0;
  virtual void SetFontSize(int points) = 0;
  virtual void SetBold(bool bold) = 0;
  virtual void SetAlignment(int alignment) = 0;
  virtual void TypeText(const std::string& text) = 0;
  virtual void TypeParagraph() = 0;
};

class WordDocument {
 public:
  virtual ~WordDocument() = default;
  // ActiveDocument.Sections(1).Headers(1).Range.Text := text
  virtual void SetPrimaryHeaderText(const std::string& text) = 0;
  virtual std::string PrimaryHeaderText() const = 0;
  virtual WordSelection& Selection() = 0;
  // ActiveDocument.Range.End
  virtual int RangeEnd() const = 0;
  // Tables.Add at the collapsed range (position, position); the engine supports the position
  // the report passes, RangeEnd() - 1, and throws OfficeError for any other.
  virtual WordTable& AddTable(int position, int rows, int columns) = 0;
  virtual WordTable& Table(int index) = 0;  // Tables.Item(index), from 1
  virtual void InsertParagraphAfter() = 0;  // ActiveDocument.Range.InsertParagraphAfter
  virtual void InsertAfter(const std::string& text) = 0;  // ActiveDocument.Range.InsertAfter
  // Writes the document as a .docx package: to a temporary name beside `path`, then renamed.
  virtual void SaveAs(const std::string& path) const = 0;
};

// Documents.Add(templatePath): throws OfficeError naming the file when it is missing or is not
// an Office Open XML word-processing package.
std::unique_ptr<WordDocument> NewDocumentFromTemplate(const std::string& templatePath);
