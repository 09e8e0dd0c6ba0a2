#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "office/package/zip_read_back.h"

// A written word-processing package read back part by part, independently of the engine.
class DocxReadBack {
 public:
  explicit DocxReadBack(const std::string& path);

  const std::string* Part(const std::string& name) const;  // nullptr when missing
  std::vector<std::string> PartNames() const;
  const pugi::xml_document& Xml(const std::string& name);  // parsed once; throws when missing

  pugi::xml_node Body() { return Xml("word/document.xml").child("w:document").child("w:body"); }
  // The part that section 1's default header reference points to ("" when none).
  std::string PrimaryHeaderPart();
  std::string PrimaryHeaderText();

 private:
  std::vector<ZipEntry> parts_;
  std::vector<std::pair<std::string, std::unique_ptr<pugi::xml_document>>> parsed_;
};

// The text of a node's w:t elements, in order.
std::string TextOf(pugi::xml_node node);
// The element children of `node` named `name`.
std::vector<pugi::xml_node> Children(pugi::xml_node node, const char* name);
