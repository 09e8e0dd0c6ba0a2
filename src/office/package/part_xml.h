#pragma once

#include <pugixml.hpp>
#include <string>

// The declaration every part the engines write starts with.
constexpr char kXmlDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

// Prints pugixml nodes into a string.
struct StringXmlWriter : pugi::xml_writer {
  explicit StringXmlWriter(std::string& target) : out(target) {}
  void write(const void* data, size_t size) override {
    out.append(static_cast<const char*>(data), size);
  }
  std::string& out;
};

// `xml` with kXmlDeclaration on a line of its own before it, as the engines write new parts.
std::string WithDeclaration(const std::string& xml);

// A part as written to the package: its own declaration when it was parsed with one, else
// kXmlDeclaration on a line of its own.
std::string Printed(const pugi::xml_document& document);

// A part printed as above, split where a processing instruction named `marker` stands, so
// generated XML can be streamed in between; all of it stands in `before` when there is none.
struct XmlAroundMarker {
  std::string before, after;
};
XmlAroundMarker PrintedAround(const pugi::xml_document& document, const char* marker);

// Parses a part; throws OfficeError naming `path` and the part when it is not XML or is nested
// deeper than any real document.
void LoadPart(pugi::xml_document& document, const std::string& xml, const std::string& part,
              const std::string& path,
              unsigned options = pugi::parse_default | pugi::parse_declaration);
