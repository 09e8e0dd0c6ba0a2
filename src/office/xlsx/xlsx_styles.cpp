/*
 * Gives a cell format a counterpart that shows its value as text, reusing one from the style sheet
 * where it can. The constructor records for each xf whether its number format is text; TextVariant
 * looks there, then in its memo of earlier answers, and last compares or appends xf elements. The
 * record and the xf children must keep the same order and length, since a position in both is the
 * style index.
 */
#include "office/xlsx/xlsx_styles.h"

#include <sstream>

#include "office/package/office_error.h"
#include "office/package/part_xml.h"

namespace {
constexpr const char* kTextFormatId = "49";

std::string SerialisedNode(pugi::xml_node node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return out.str();
}

pugi::xml_node FormatAt(pugi::xml_node cellXfs, int index) {
  pugi::xml_node xf = cellXfs.child("xf");
  for (int i = 0; i < index && xf; ++i) xf = xf.next_sibling("xf");
  return xf;
}

bool HasTextFormat(pugi::xml_node xf) {
  return std::string(xf.attribute("numFmtId").value()) == kTextFormatId;
}
}  // namespace

XlsxStyles::XlsxStyles(const std::string& xml, const std::string& path) : path_(path) {
  if (xml.empty()) return;
  LoadPart(document_, xml, "styles", path);
  cellXfs_ = document_.child("styleSheet").child("cellXfs");
  for (pugi::xml_node xf : cellXfs_.children("xf")) isText_.push_back(HasTextFormat(xf));
}

bool XlsxStyles::IsText(int style) const {
  return style >= 0 && style < static_cast<int>(isText_.size()) && isText_[style];
}

int XlsxStyles::TextVariant(int style) {
  if (IsText(style)) return style;
  if (auto known = textVariants_.find(style); known != textVariants_.end()) return known->second;
  if (!cellXfs_) {
    throw OfficeError("В книге " + Quoted(path_) + " нет таблицы форматов ячеек");
  }
  pugi::xml_node base = FormatAt(cellXfs_, style);
  // The copy is altered in a scratch document, so the format that other cells use stays as it is.
  pugi::xml_document scratch;
  pugi::xml_node wanted = base ? scratch.append_copy(base) : scratch.append_child("xf");
  if (!wanted.attribute("numFmtId")) wanted.append_attribute("numFmtId");
  wanted.attribute("numFmtId").set_value(kTextFormatId);
  if (!wanted.attribute("applyNumberFormat")) wanted.append_attribute("applyNumberFormat");
  wanted.attribute("applyNumberFormat").set_value("1");

  // Comparing printed XML covers alignment and other children too; a different attribute order
  // counts as no match and merely adds an xf.
  const std::string wantedText = SerialisedNode(wanted);
  int index = 0;
  int found = -1;
  for (pugi::xml_node xf : cellXfs_.children("xf")) {
    if (SerialisedNode(xf) == wantedText) {
      found = index;
      break;
    }
    ++index;
  }
  if (found < 0) {
    cellXfs_.append_copy(wanted);
    // The size before the push is the new xf's index: with 5 formats it gets 5, and count becomes
    // 6.
    found = static_cast<int>(isText_.size());
    isText_.push_back(true);
    if (!cellXfs_.attribute("count")) cellXfs_.append_attribute("count");
    cellXfs_.attribute("count").set_value(static_cast<int>(isText_.size()));
    changed_ = true;
  }
  textVariants_[style] = found;
  return found;
}

std::string XlsxStyles::Xml() const { return Printed(document_); }
