#pragma once

#include <pugixml.hpp>
#include <string>

#include "office/docx/docx_read_back.h"

// The character and paragraph format a paragraph of a written document ends up with: its own
// properties over the default styles and the document defaults, as a word processor resolves
// them (for text in a table also the default table style).
struct ResolvedFormat {
  std::string fontAscii, fontHAnsi, fontCs;
  int halfPoints = 0, halfPointsCs = 0;
  bool bold = false, boldCs = false, italic = false, italicCs = false;
  std::string colour;     // "auto" when none is set
  std::string alignment;  // "left" when none is set
  std::string direction;  // of the table cell: "lrTb" when none is set, "" outside a table

  bool operator==(const ResolvedFormat& other) const { return Describe() == other.Describe(); }
  std::string Describe() const;  // one line with every property
};

class FormatResolver {
 public:
  explicit FormatResolver(DocxReadBack& package);

  // The format of the paragraph's text: of its first run, or of its mark when it has no text.
  ResolvedFormat Paragraph(pugi::xml_node paragraph) const;
  // The format of the cell's first paragraph, with the cell's text direction.
  ResolvedFormat Cell(pugi::xml_node cell) const;

 private:
  ResolvedFormat Resolve(pugi::xml_node paragraph, bool inTable) const;

  pugi::xml_node defaultRun_, defaultParagraph_;  // docDefaults
  pugi::xml_node paragraphStyle_, characterStyle_, tableStyle_;
};
