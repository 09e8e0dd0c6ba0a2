#pragma once

#include <pugixml.hpp>
#include <string>

// A document serialised as written to the package, split where a processing instruction named
// `marker` stands, so generated XML can be streamed in between.
struct XmlAroundMarker {
  std::string before, after;
};
XmlAroundMarker SerialisedAround(const pugi::xml_document& document, const char* marker);

std::string Serialised(const pugi::xml_document& document);

// Parses a part; throws OfficeError naming `path` and the part when it is not XML or is nested
// deeper than any real document.
void LoadPart(pugi::xml_document& document, const std::string& xml, const std::string& part,
              const std::string& path,
              unsigned options = pugi::parse_default | pugi::parse_declaration);
