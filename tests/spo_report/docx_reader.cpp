/*
 * Reads a saved .docx back into plain structs so that tests can compare its text, formats and
 * table shape. ReadDocx walks the direct children of the body in order: the first table fills the
 * rows and grid, and the paragraphs around it go to one of two lists. Body and cell paragraphs
 * both pass through ReadParagraphs, which joins their texts and attaches a format that was already
 * resolved.
 */
#include "docx_reader.h"

#include <pugixml.hpp>

#include "office/docx/docx_read_back.h"
#include "office/docx/docx_resolved_format.h"

namespace {
// Text of a sequence of paragraphs with the resolved format of the first.
DocxParagraph ReadParagraphs(pugi::xml_node container, const char* paragraphPath,
                             const ResolvedFormat& format) {
  DocxParagraph paragraph;
  bool first = true;
  for (pugi::xpath_node p : container.select_nodes(paragraphPath)) {
    // A flag, not a test for empty text, so that an empty first paragraph still gives its line
    // break.
    if (!first) paragraph.text += "\n";
    first = false;
    paragraph.text += TextOf(p.node());
  }
  paragraph.bold = format.bold;
  paragraph.italic = format.italic;
  paragraph.alignment = format.alignment;
  paragraph.font = format.fontAscii;
  paragraph.halfPoints = format.halfPoints;
  return paragraph;
}
}  // namespace

DocxDocument ReadDocx(const std::string& path) {
  DocxReadBack package(path);
  const pugi::xml_node body = package.Body();
  const FormatResolver formats(package);

  DocxDocument document;
  document.headerText = package.PrimaryHeaderText();
  for (pugi::xml_node node : body.children()) {
    const std::string name = node.name();
    if (name == "w:tbl") {
      // The first table sees 0 and is read; a later one only raises the count.
      if (document.tableCount++ > 0) continue;
      for (pugi::xml_node column : node.child("w:tblGrid").children("w:gridCol"))
        document.gridTwips.push_back(column.attribute("w:w").as_int());
      for (pugi::xml_node tr : node.children("w:tr")) {
        std::vector<DocxCell>& row = document.rows.emplace_back();
        for (pugi::xml_node tc : tr.children("w:tc")) {
          DocxCell cell;
          cell.content = ReadParagraphs(tc, "w:p", formats.Cell(tc));
          pugi::xml_node span = tc.child("w:tcPr").child("w:gridSpan");
          if (span) cell.span = span.attribute("w:val").as_int();
          row.push_back(cell);
        }
      }
    } else if (name == "w:p") {
      (document.tableCount == 0 ? document.beforeTable : document.afterTable)
          .push_back(ReadParagraphs(node, ".", formats.Paragraph(node)));
    }
  }
  return document;
}

size_t CharacterCount(const std::string& utf8) {
  size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. "М" is D0 9C: D0 counts, 9C
  // does not, which gives 1.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

std::vector<DocxParagraph> NonEmpty(const std::vector<DocxParagraph>& paragraphs) {
  std::vector<DocxParagraph> texts;
  // A paragraph of blanks alone counts as text and stays.
  for (const DocxParagraph& p : paragraphs)
    if (!p.text.empty()) texts.push_back(p);
  return texts;
}
