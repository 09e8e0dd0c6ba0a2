/*
 * Parses parts into pugixml documents and prints them back as text. A marker node put into a
 * document lets a caller split the printed text there and insert XML that was never built as
 * nodes.
 */
#include "office/package/part_xml.h"

#include "office/package/office_error.h"

namespace {
// Far deeper than any real document; pugixml removes and frees nodes recursively, so a hostile
// part nested hundreds of thousands deep would exhaust the stack.
constexpr int kDeepestElement = 256;

// Counted without recursion.
bool NestedTooDeep(const pugi::xml_node root) {
  // The root's children count as depth 1. Going down adds one and each climb takes one off, so the
  // loop ends once the climb reaches the root.
  int depth = 1;
  pugi::xml_node node = root.first_child();
  while (node && node != root) {
    if (node.first_child()) {
      node = node.first_child();
      if (++depth > kDeepestElement) return true;
      continue;
    }
    while (node != root && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    if (node != root) node = node.next_sibling();
  }
  return false;
}
}  // namespace

std::string WithDeclaration(const std::string& xml) {
  return std::string(kXmlDeclaration) + "\r\n" + xml;
}

std::string Printed(const pugi::xml_document& document) {
  std::string out;
  // A parsed declaration is an ordinary first node and prints itself; format_no_declaration stops
  // only the one pugixml would add.
  if (document.first_child().type() != pugi::node_declaration) out = WithDeclaration("");
  StringXmlWriter writer(out);
  document.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
  return out;
}

XmlAroundMarker PrintedAround(const pugi::xml_document& document, const char* marker) {
  const std::string text = Printed(document);
  const std::string tag = std::string("<?") + marker + "?>";
  const size_t at = text.find(tag);
  if (at == std::string::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + tag.size())};
}

void LoadPart(pugi::xml_document& document, const std::string& xml, const std::string& part,
              const std::string& path, unsigned options) {
  // The depth is measured on the finished tree, so a refused part has already been loaded into
  // `document`.
  if (!document.load_buffer(xml.data(), xml.size(), options) || NestedTooDeep(document)) {
    throw UnreadablePart(path, part);
  }
}
