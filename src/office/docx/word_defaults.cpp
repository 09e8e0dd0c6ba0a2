/*
 * Reads from a Word styles part which formatting text has when nothing sets it directly, once for
 * body text and once for table cells. It starts from the document defaults, then marks as unknown
 * whatever the default paragraph and character styles touch, without working out the resulting
 * value. Cells take over the body result only if the default table style formats nothing.
 */
#include "office/docx/word_defaults.h"

#include <cstring>
#include <pugixml.hpp>

#include "office/docx/word_xml.h"

namespace {
constexpr char kBlack[] = "000000";

bool On(pugi::xml_node property) {
  // A missing w:val reads as an empty string and so counts as on: a bare w:b means bold.
  const std::string value = property.attribute("w:val").value();
  return value != "0" && value != "false" && value != "off";
}

// The value both elements of a toggle pair (w:b and w:bCs) give, absent meaning off; -1 when
// they differ.
int8_t PairValue(pugi::xml_node properties, const char* name, const char* complexName) {
  const pugi::xml_node plain = properties.child(name), complex = properties.child(complexName);
  const bool on = plain && On(plain);
  // With w:b on and w:bCs absent the two differ, giving -1; with both absent the answer is 0.
  if (on != (complex && On(complex))) return -1;
  return on ? 1 : 0;
}

uint16_t FontOf(pugi::xml_node properties, FontNames& fonts) {
  const pugi::xml_node names = properties.child("w:rFonts");
  const std::string ascii = names.attribute("w:ascii").value();
  for (pugi::xml_attribute attribute : names.attributes()) {
    if (std::strstr(attribute.name(), "Theme")) return 0;  // a theme font overrides the names
  }
  // One name can stand for the run only if all three slots agree; otherwise the font is 0,
  // unknown.
  if (ascii.empty() || ascii != names.attribute("w:hAnsi").value() ||
      ascii != names.attribute("w:cs").value()) {
    return 0;
  }
  return fonts.Id(ascii);
}

RunFormat RunDefaults(pugi::xml_node properties, FontNames& fonts) {
  RunFormat run;
  run.bold = PairValue(properties, "w:b", "w:bCs");
  run.italic = PairValue(properties, "w:i", "w:iCs");
  const pugi::xml_node colour = properties.child("w:color");
  if (std::strcmp(colour.attribute("w:val").value(), kBlack) == 0 &&
      !colour.attribute("w:themeColor")) {
    run.colorIndex = 1;
  }
  // Both sizes must be present and equal. The unit is the half-point, so 28 means 14 pt.
  const pugi::xml_node size = properties.child("w:sz"), complexSize = properties.child("w:szCs");
  if (size && complexSize &&
      size.attribute("w:val").as_int() == complexSize.attribute("w:val").as_int())
    run.halfPoints = static_cast<int16_t>(size.attribute("w:val").as_int());
  run.font = FontOf(properties, fonts);
  return run;
}

// A style that sets a property makes it unknown here: styles toggle and inherit.
void ForgetWhatStyleSets(FormatDefaults& defaults, pugi::xml_node style) {
  if (!style) return;
  // The parent style is not followed, so everything it might set is given up, not just what this
  // style names.
  if (style.child("w:basedOn")) {
    defaults = FormatDefaults{};
    return;
  }
  const pugi::xml_node run = style.child("w:rPr");
  if (run.child("w:b") || run.child("w:bCs")) defaults.run.bold = -1;
  if (run.child("w:i") || run.child("w:iCs")) defaults.run.italic = -1;
  if (run.child("w:color")) defaults.run.colorIndex = -1;
  if (run.child("w:sz") || run.child("w:szCs")) defaults.run.halfPoints = 0;
  if (run.child("w:rFonts")) defaults.run.font = 0;
  const pugi::xml_node paragraph = style.child("w:pPr");
  if (paragraph.child("w:jc") || paragraph.child("w:bidi")) defaults.leftAligned = false;
}

bool LeftAligned(pugi::xml_node paragraph) {
  // The mere presence of w:bidi is enough, even with a value that turns it off.
  if (paragraph.child("w:bidi")) return false;
  const pugi::xml_node jc = paragraph.child("w:jc");
  const std::string value = jc.attribute("w:val").value();
  // No w:jc at all counts as left.
  return !jc || value == "left" || value == "start";
}

pugi::xml_node DefaultStyle(pugi::xml_node styles, const char* type) {
  for (pugi::xml_node style : styles.children("w:style")) {
    const std::string isDefault = style.attribute("w:default").value();
    if (std::strcmp(style.attribute("w:type").value(), type) == 0 &&
        (isDefault == "1" || isDefault == "true" || isDefault == "on")) {
      return style;
    }
  }
  // The empty node makes ForgetWhatStyleSets return at once.
  return {};
}
}  // namespace

DocumentDefaults ReadDocumentDefaults(const std::string& stylesXml, FontNames& fonts) {
  DocumentDefaults defaults;
  pugi::xml_document document;
  if (stylesXml.empty() ||
      !document.load_buffer(stylesXml.data(), stylesXml.size(), kWordParseOptions))
    return defaults;
  const pugi::xml_node styles = document.child("w:styles");
  if (!styles) return defaults;
  const pugi::xml_node docDefaults = styles.child("w:docDefaults");

  FormatDefaults& body = defaults.body;
  // Missing elements yield empty nodes, which read as having no children, so no checks are needed
  // along the chain.
  body.run = RunDefaults(docDefaults.child("w:rPrDefault").child("w:rPr"), fonts);
  body.leftAligned = LeftAligned(docDefaults.child("w:pPrDefault").child("w:pPr"));
  ForgetWhatStyleSets(body, DefaultStyle(styles, "paragraph"));
  ForgetWhatStyleSets(body, DefaultStyle(styles, "character"));

  // A table style that formats anything of its cells leaves nothing known there.
  const pugi::xml_node table = DefaultStyle(styles, "table");
  for (const char* part : {"w:basedOn", "w:rPr", "w:pPr", "w:tcPr", "w:tblStylePr"}) {
    // Returns with body filled in and cell still at its initial values.
    if (table.child(part)) return defaults;
  }
  // Copied only now, so the cells inherit what the styles made unknown.
  defaults.cell = body;
  defaults.cell.horizontal = true;
  return defaults;
}
