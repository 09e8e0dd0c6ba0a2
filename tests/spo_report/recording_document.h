/*
 * Turns calls on the Word interfaces into text lines, so that a test can compare a sequence of
 * operations without a real document. One object answers as document, selection and table, so what
 * is done through any of them lands in the same log. Cell calls go through a nested recorder that
 * puts the cell's address in front. Queries, Selection(), Cell() and SaveAs() leave no line.
 */
#pragma once

#include <string>
#include <vector>

#include "office/docx/word_document.h"

// A document that only records the operations made on it, one line each, in order.
class RecordingDocument : public WordDocument, WordSelection, WordTable {
 public:
  std::vector<std::string> log;

  void SetPrimaryHeaderText(const std::string& text) override { Put("header " + text); }
  std::string PrimaryHeaderText() const override { return {}; }
  // The selection and table bases are inherited privately, so outside code gets them through
  // Selection(), AddTable() and Table(), not by converting the document itself.
  WordSelection& Selection() override { return *this; }
  // A constant end makes logged positions predictable: a 7 by 4 table added there logs "add table
  // 100 7 4".
  int RangeEnd() const override { return 100; }
  WordTable& AddTable(int position, int rows, int columns) override {
    Put("add table " + Join({position, rows, columns}));
    // Kept for RowCount(), which answers 0 until a table is added and then the size of the latest
    // one.
    rows_ = rows;
    return *this;
  }
  WordTable& Table(int index) override {
    Put("table " + std::to_string(index));
    return *this;
  }
  void InsertParagraphAfter() override { Put("paragraph after"); }
  void InsertAfter(const std::string& text) override { Put("insert after " + text); }
  void SaveAs(const std::string& path) const override {}

  void SetLineUnitAfter(double lines) override { Put("line unit after " + std::to_string(lines)); }
  void SetLineUnitBefore(double lines) override {
    Put("line unit before " + std::to_string(lines));
  }
  void SetFontName(const std::string& name) override { Put("font " + name); }
  void SetFontSize(int points) override { Put("size " + std::to_string(points)); }
  void SetBold(bool bold) override { Put("bold " + std::to_string(bold)); }
  void SetAlignment(int alignment) override { Put("alignment " + std::to_string(alignment)); }
  void TypeText(const std::string& text) override { Put("type " + text); }
  void TypeParagraph() override { Put("type paragraph"); }

  int RowCount() const override { return rows_; }
  void AutoFormat(int format, bool applyBorders) override {
    Put("auto format " + Join({format, applyBorders}));
  }
  void SetColumnWidth(int column, int points) override { Put("width " + Join({column, points})); }
  WordCell& Cell(int row, int column) override {
    // All cells share one recorder, so a reference kept from an earlier call logs under the newest
    // address. Finish with one cell before asking for the next.
    cell_.at = std::to_string(row) + "," + std::to_string(column) + " ";
    return cell_;
  }
  void Merge(int row, int column, int lastColumn) override {
    Put("merge " + Join({row, column, lastColumn}));
  }

 private:
  class RecordingCell : public WordCell {
   public:
    explicit RecordingCell(RecordingDocument& owner) : owner_(owner) {}
    void SetBold(bool bold) override { Put("bold " + std::to_string(bold)); }
    void SetItalic(bool italic) override { Put("italic " + std::to_string(italic)); }
    void SetSize(int points) override { Put("size " + std::to_string(points)); }
    void SetColorIndex(int index) override { Put("colour " + std::to_string(index)); }
    void SetOrientation(int orientation) override {
      Put("orientation " + std::to_string(orientation));
    }
    void SetFontName(const std::string& name) override { Put("font " + name); }
    void SetAlignment(int alignment) override { Put("alignment " + std::to_string(alignment)); }
    void SetText(const std::string& text) override { Put("text " + text); }
    std::string at;

   private:
    // The prefix tells cell calls from selection calls: SetBold(true) logs "cell 2,3 bold 1" here
    // and "bold 1" on the selection.
    void Put(const std::string& line) { owner_.Put("cell " + at + line); }
    RecordingDocument& owner_;
  };

  void Put(const std::string& line) { log.push_back(line); }
  static std::string Join(std::initializer_list<int> numbers) {
    std::string text;
    for (int n : numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
  }

  int rows_ = 0;
  RecordingCell cell_{*this};
};
