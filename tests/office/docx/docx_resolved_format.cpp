/*
 * Works out the format a paragraph's text ends up with by laying property sets over one another,
 * from the document defaults to the run's own. A property that a set does not mention keeps the
 * value of the layer below, so the order of the calls in Resolve decides the result.
 * FormatResolver finds the shared layers once and then serves many paragraphs and cells.
 */
#include "office/docx/docx_resolved_format.h"

#include <cstring>

namespace {
// An on/off property counts as on when it is present without a value: <w:b/> gives "" and so true,
// <w:b w:val="0"/> gives false.
bool On(pugi::xml_node property) {
  const std::string value = property.attribute("w:val").value();
  return value != "0" && value != "false" && value != "off";
}

// Applies the run properties `properties` over `format`.
void ApplyRun(ResolvedFormat& format, pugi::xml_node properties) {
  if (!properties) return;
  if (pugi::xml_node fonts = properties.child("w:rFonts")) {
    // Each font slot is overridden by itself, so a set that names just w:ascii leaves the other
    // two as inherited.
    if (fonts.attribute("w:ascii")) format.fontAscii = fonts.attribute("w:ascii").value();
    if (fonts.attribute("w:hAnsi")) format.fontHAnsi = fonts.attribute("w:hAnsi").value();
    if (fonts.attribute("w:cs")) format.fontCs = fonts.attribute("w:cs").value();
  }
  const struct {
    const char* name;
    bool ResolvedFormat::*flag;
  } toggles[] = {{"w:b", &ResolvedFormat::bold},
                 {"w:bCs", &ResolvedFormat::boldCs},
                 {"w:i", &ResolvedFormat::italic},
                 {"w:iCs", &ResolvedFormat::italicCs}};
  for (const auto& toggle : toggles) {
    // Assigns instead of switching on, so an explicit "off" in a later layer cancels bold or
    // italic from an earlier one.
    if (pugi::xml_node node = properties.child(toggle.name)) format.*toggle.flag = On(node);
  }
  if (pugi::xml_node size = properties.child("w:sz"))
    format.halfPoints = size.attribute("w:val").as_int();
  if (pugi::xml_node size = properties.child("w:szCs"))
    format.halfPointsCs = size.attribute("w:val").as_int();
  if (pugi::xml_node colour = properties.child("w:color"))
    format.colour = colour.attribute("w:val").value();
}

void ApplyParagraph(ResolvedFormat& format, pugi::xml_node properties) {
  if (pugi::xml_node jc = properties.child("w:jc"))
    format.alignment = jc.attribute("w:val").value();
}

// Returns an empty node when no style of the type is marked as default. Its children are empty
// too, so that layer then changes nothing.
pugi::xml_node DefaultStyle(pugi::xml_node styles, const char* type) {
  for (pugi::xml_node style : styles.children("w:style")) {
    const std::string isDefault = style.attribute("w:default").value();
    if (std::strcmp(style.attribute("w:type").value(), type) == 0 &&
        (isDefault == "1" || isDefault == "true" || isDefault == "on"))
      return style;
  }
  return {};
}
}  // namespace

// Equality of two formats compares this text, so a property left out here would no longer count as
// a difference.
std::string ResolvedFormat::Describe() const {
  return "fonts " + fontAscii + "/" + fontHAnsi + "/" + fontCs + " size " +
         std::to_string(halfPoints) + "/" + std::to_string(halfPointsCs) + " bold " +
         std::to_string(bold) + "/" + std::to_string(boldCs) + " italic " + std::to_string(italic) +
         "/" + std::to_string(italicCs) + " colour " + colour + " align " + alignment +
         (direction.empty() ? "" : " direction " + direction);
}

// The nodes kept here belong to the document parsed and owned by `package`, which must therefore
// outlive the resolver.
FormatResolver::FormatResolver(DocxReadBack& package) {
  const pugi::xml_node styles = package.Xml("word/styles.xml").child("w:styles");
  defaultRun_ = styles.child("w:docDefaults").child("w:rPrDefault").child("w:rPr");
  defaultParagraph_ = styles.child("w:docDefaults").child("w:pPrDefault").child("w:pPr");
  paragraphStyle_ = DefaultStyle(styles, "paragraph");
  characterStyle_ = DefaultStyle(styles, "character");
  tableStyle_ = DefaultStyle(styles, "table");
}

ResolvedFormat FormatResolver::Resolve(pugi::xml_node paragraph, bool inTable) const {
  ResolvedFormat format;
  format.colour = "auto";
  format.alignment = "left";
  ApplyRun(format, defaultRun_);
  ApplyParagraph(format, defaultParagraph_);
  if (inTable) {
    // The table style comes before the paragraph style, so where both set a property the paragraph
    // style wins.
    ApplyRun(format, tableStyle_.child("w:rPr"));
    ApplyParagraph(format, tableStyle_.child("w:pPr"));
  }
  ApplyRun(format, paragraphStyle_.child("w:rPr"));
  ApplyParagraph(format, paragraphStyle_.child("w:pPr"));
  const pugi::xml_node properties = paragraph.child("w:pPr");
  ApplyParagraph(format, properties);
  // Looks for the first run with a text child at any depth; a run that holds nothing but a break
  // is passed over.
  const pugi::xml_node run = paragraph.select_node(".//w:r[w:t]").node();
  if (run) {
    ApplyRun(format, characterStyle_.child("w:rPr"));
    ApplyRun(format, run.child("w:rPr"));
  } else {
    // With no text the format is that of the paragraph mark, kept in w:rPr inside w:pPr. The
    // character style plays no part in this case.
    ApplyRun(format, properties.child("w:rPr"));
  }
  return format;
}

ResolvedFormat FormatResolver::Paragraph(pugi::xml_node paragraph) const {
  return Resolve(paragraph, false);
}

ResolvedFormat FormatResolver::Cell(pugi::xml_node cell) const {
  // Looks at the first paragraph alone, so later paragraphs of the cell do not affect the result.
  ResolvedFormat format = Resolve(cell.child("w:p"), true);
  format.direction = "lrTb";
  if (pugi::xml_node direction = cell.child("w:tcPr").child("w:textDirection"))
    format.direction = direction.attribute("w:val").value();
  // The table style's direction counts just when the cell has none of its own: style "tbRl" with a
  // silent cell gives "tbRl", with a cell saying "lrTb" it gives "lrTb".
  if (pugi::xml_node direction = tableStyle_.child("w:tcPr").child("w:textDirection");
      direction && !cell.child("w:tcPr").child("w:textDirection"))
    format.direction = direction.attribute("w:val").value();
  return format;
}
