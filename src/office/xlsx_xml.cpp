#include "office/xlsx_xml.h"

#include <sstream>

#include "office/office_error.h"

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
  if (!document.load_buffer(xml.data(), xml.size(), options)) {
    throw OfficeError("Файл «" + path + "» повреждён: часть " + part + " не читается");
  }
}
