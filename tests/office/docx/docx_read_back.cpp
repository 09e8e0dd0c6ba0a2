/*
 * Reads a saved package into memory once and answers questions about its parts. Raw bytes come
 * straight from the zip entries, while XML parts are parsed at first request and kept. The header
 * lookup goes from the section's reference through the relationships part to a part name, and from
 * there to the text.
 */
#include "office/docx/docx_read_back.h"

#include <memory>
#include <stdexcept>

DocxReadBack::DocxReadBack(const std::string& path) : parts_(ReadZipEntries(path)) {}

// The pointer leads into parts_, so it is valid no longer than this object.
const std::string* DocxReadBack::Part(const std::string& name) const {
  for (const ZipEntry& part : parts_) {
    if (part.name == name) return &part.data;
  }
  return nullptr;
}

std::vector<std::string> DocxReadBack::PartNames() const {
  std::vector<std::string> names;
  for (const ZipEntry& part : parts_) names.push_back(part.name);
  return names;
}

// Documents are held by pointer, so references and nodes handed out earlier stay valid when
// parsed_ grows. A part that is missing or malformed throws and is not stored.
const pugi::xml_document& DocxReadBack::Xml(const std::string& name) {
  for (const auto& [partName, document] : parsed_) {
    if (partName == name) return *document;
  }
  const std::string* data = Part(name);
  if (!data) throw std::runtime_error("no part " + name);
  auto document = std::make_unique<pugi::xml_document>();
  // By default pugixml drops text made of whitespace alone. The extra flag keeps it when it is the
  // sole child, so <w:t> </w:t> still reads as one space.
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
  if (!document->load_buffer(data->data(), data->size(), options)) {
    throw std::runtime_error("part " + name + " is not well-formed XML");
  }
  parsed_.emplace_back(name, std::move(document));
  return *parsed_.back().second;
}

std::string DocxReadBack::PrimaryHeaderPart() {
  // Takes the first w:sectPr in document order, which may sit inside a paragraph when the document
  // has several sections.
  const pugi::xml_node section = Body().select_node("(.//w:sectPr)[1]").node();
  const std::string id = section.find_child_by_attribute("w:headerReference", "w:type", "default")
                             .attribute("r:id")
                             .value();
  const pugi::xml_node relationship =
      Xml("word/_rels/document.xml.rels")
          .child("Relationships")
          .find_child_by_attribute("Relationship", "Id", id.c_str());
  // Targets are relative to the word folder: "header1.xml" becomes "word/header1.xml". A missing
  // reference gives an empty id, finds no relationship and ends here as "".
  return relationship ? "word/" + std::string(relationship.attribute("Target").value()) : "";
}

std::string DocxReadBack::PrimaryHeaderText() {
  const std::string part = PrimaryHeaderPart();
  return part.empty() ? "" : TextOf(Xml(part).child("w:hdr"));
}

// Tabs and breaks are elements of their own and add nothing, so "one", a tab and "two" read as
// "onetwo".
std::string TextOf(pugi::xml_node node) {
  std::string text;
  for (const pugi::xpath_node& t : node.select_nodes(".//w:t")) text += t.node().text().get();
  return text;
}

std::vector<pugi::xml_node> Children(pugi::xml_node node, const char* name) {
  std::vector<pugi::xml_node> children;
  for (pugi::xml_node child : node.children(name)) children.push_back(child);
  return children;
}
