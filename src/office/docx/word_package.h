#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "office/package/package.h"
#include "office/package/part_xml.h"

// A word-processing package read from a template: every part kept as it was, except the main
// document's body (handed out as the template's blocks and written back by the document) and
// the primary header of section 1. Only the parts it edits are read; the others are copied from
// the template as they are stored.
class WordPackage {
 public:
  explicit WordPackage(const std::string& templatePath);  // throws OfficeError naming the file
  WordPackage(const WordPackage&) = delete;
  WordPackage& operator=(const WordPackage&) = delete;

  // The template's body content before its final section properties, in order.
  const std::vector<pugi::xml_node>& TemplateBlocks() const { return blocks_; }
  // Width of the text area of the last section, in twentieths of a point.
  int TextWidth() const;

  void SetPrimaryHeaderText(const std::string& text);
  std::string PrimaryHeaderText() const;

  // The main document's styles part as it stands, "" when it has none.
  std::string StylesXml() const;

  // The main document's XML before and after its body content.
  XmlAroundMarker DocumentAroundBody() const;
  // Writes the package with `document` as its main document.
  void Save(const std::string& path, std::string document) const;

 private:
  pugi::xml_node FirstSectionProperties() const;  // null when the body has none
  std::string DefaultHeaderPart(pugi::xml_node sectionProperties) const;
  std::string AddHeaderPart(pugi::xml_node sectionProperties);
  std::string PartName(const std::string& relationshipId) const;

  PackageSource source_;
  std::string mainPart_;
  std::string mainRelationshipsPart_;
  pugi::xml_document contentTypes_;
  pugi::xml_document relationships_;
  pugi::xml_document document_;      // the body holds only the marker and the final sectPr
  pugi::xml_document templateBody_;  // the blocks, moved out of the body
  std::vector<pugi::xml_node> blocks_;
  std::string headerPart_;  // empty until the header is written
  pugi::xml_document header_;
};
