#pragma once

#include <string>
#include <vector>

#include "office/docx/word_document.h"
#include "office/docx/word_model.h"

// A table of the document: cells in plain structs, written out as one w:tbl with a fixed
// layout and explicit widths.
class WordTableModel : public WordTable {
 public:
  WordTableModel(int rows, int columns, int textWidth, FontNames& fonts,
                 const FormatDefaults& defaults);

  int RowCount() const override { return rows_; }
  void AutoFormat(int format, bool applyBorders) override;
  void SetColumnWidth(int column, int points) override;
  WordCell& Cell(int row, int column) override;
  void Merge(int row, int column, int lastColumn) override;

  void AppendXml(std::string& out) const;
  long TextLength() const;  // as the document's range counts it
  size_t XmlSizeHint() const { return cells_.size() * kCellXmlSizeHint; }

 private:
  static constexpr size_t kCellXmlSizeHint = 256;  // a formatted cell with a short text

  class CellModel : public WordCell {
   public:
    explicit CellModel(FontNames& fonts) : fonts_(&fonts) {}
    void SetBold(bool bold) override { data.format.bold = bold; }
    void SetItalic(bool italic) override { data.format.italic = italic; }
    void SetSize(int points) override { data.format.halfPoints = CheckedHalfPoints(points); }
    void SetColorIndex(int index) override { data.format.colorIndex = CheckedColorIndex(index); }
    void SetOrientation(int orientation) override {
      data.orientation = CheckedOrientation(orientation);
    }
    void SetFontName(const std::string& name) override { data.format.font = fonts_->Id(name); }
    void SetAlignment(int alignment) override { data.alignment = CheckedAlignment(alignment); }
    void SetText(const std::string& text) override { data.text = text; }

    TableCell data;

   private:
    FontNames* fonts_;
  };

  CellModel& At(int row, int column);  // by the row's cells as they stand after merges
  void AppendCellXml(std::string& out, const TableCell& cell, int width) const;

  int rows_;
  int columns_;
  bool borders_ = false;
  std::vector<int> gridWidths_;   // twentieths of a point
  std::vector<CellModel> cells_;  // rows_ × columns_ grid positions
  const FontNames& fonts_;
  const FormatDefaults& defaults_;  // what a cell's text has where it sets nothing
};
