/*
 * Hands out shared string indexes for new texts and prints the table with those texts at a marker
 * after the template's content. Template items are counted but not compared, so a text equal to
 * one of them still gets a new entry.
 */
#include "office/xlsx/xlsx_shared_strings.h"

#include <iterator>

#include "office/package/part_xml.h"
#include "office/xlsx/xlsx_cell_text.h"

namespace {
constexpr const char* kItemsMarker = "kvotar-strings";
constexpr const char* kNewTable =
    "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"/>";
}  // namespace

XlsxSharedStrings::XlsxSharedStrings(const std::string& xml, const std::string& path) {
  LoadPart(document_, xml.empty() ? WithDeclaration(kNewTable) : xml, "sharedStrings", path);
  pugi::xml_node table = document_.child("sst");
  existing_ =
      static_cast<int>(std::distance(table.children("si").begin(), table.children("si").end()));
  table.append_child(pugi::node_pi).set_name(kItemsMarker);
}

int XlsxSharedStrings::Index(const std::string& text) {
  // With 10 template items the first new text gets index 10 and the next 11; repeating the first
  // returns 10 again.
  const auto [entry, added] =
      indexes_.try_emplace(text, existing_ + static_cast<int>(added_.size()));
  // Pointers to the map's keys stay valid when it rehashes, so `added_` can refer to them without
  // copying. Its order must match the indexes, because Xml prints by position.
  if (added) added_.push_back(&entry->first);
  return entry->second;
}

std::string XlsxSharedStrings::Xml() const {
  // Counts are set on a copy, so the loaded table stays unchanged between saves.
  pugi::xml_document copy;
  copy.reset(document_);
  pugi::xml_node table = copy.child("sst");
  table.remove_attribute("count");  // optional, and the template's figure no longer holds
  if (!table.attribute("uniqueCount")) table.append_attribute("uniqueCount");
  table.attribute("uniqueCount").set_value(existing_ + static_cast<int>(added_.size()));
  const XmlAroundMarker around = PrintedAround(copy, kItemsMarker);
  std::string out = around.before;
  for (const std::string* text : added_) {
    out += NeedsPreservedSpace(*text) ? "<si><t xml:space=\"preserve\">" : "<si><t>";
    AppendCellText(out, *text);
    out += "</t></si>";
  }
  out += around.after;
  return out;
}
