#include "office/xlsx_xml.h"

#include <sstream>

#include "office/office_error.h"

namespace {
// Far deeper than any real document; pugixml removes and frees nodes recursively, so a hostile
// part nested hundreds of thousands deep would exhaust the stack.
constexpr int kDeepestElement = 256;

// Counted without recursion.
bool NestedTooDeep(const pugi::xml_node root) {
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

std::string Serialised(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "", pugi::format_raw);
  return out.str();
}

XmlAroundMarker SerialisedAround(const pugi::xml_document& document, const char* marker) {
  const std::string text = Serialised(document);
  const std::string tag = std::string("<?") + marker + "?>";
  const size_t at = text.find(tag);
  if (at == std::string::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + tag.size())};
}

void LoadPart(pugi::xml_document& document, const std::string& xml, const std::string& part,
              const std::string& path, unsigned options) {
  if (!document.load_buffer(xml.data(), xml.size(), options) || NestedTooDeep(document)) {
    throw OfficeError("Файл «" + path + "» повреждён: часть " + part + " не читается");
  }
}
