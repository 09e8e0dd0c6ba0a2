#pragma once

#include <string>
#include <vector>

// What a report document holds, read back from its .docx package.
struct DocxParagraph {
  std::string text;
  // The format as resolved for the first paragraph, over the styles and the document defaults.
  bool bold = false;
  bool italic = false;
  std::string alignment;  // w:jc value, "left" when none
  std::string font;       // w:rFonts w:ascii
  int halfPoints = 0;     // w:sz
};

struct DocxCell {
  DocxParagraph content;  // the cell's text (its paragraphs joined) with its first run's format
  int span = 1;           // w:gridSpan
};

struct DocxDocument {
  std::string headerText;                  // the default header of the section
  std::vector<DocxParagraph> beforeTable;  // body paragraphs before the first table
  std::vector<DocxParagraph> afterTable;
  int tableCount = 0;
  std::vector<std::vector<DocxCell>> rows;  // of the first table
  std::vector<int> gridTwips;               // w:tblGrid column widths
};

// Throws std::runtime_error when the file is not a readable package.
DocxDocument ReadDocx(const std::string& path);

// The paragraphs that hold text, in order.
std::vector<DocxParagraph> NonEmpty(const std::vector<DocxParagraph>& paragraphs);

// Text length in characters, not bytes.
size_t CharacterCount(const std::string& utf8);
