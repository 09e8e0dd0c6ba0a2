/*
 * Opens a template package, checks that it is a word-processing document and takes its main part
 * to pieces for editing. The constructor moves the body's elements into a document of their own
 * and leaves a marker in their place, so that new body XML can later be set between the halves
 * printed around it. The header is found or created when its text is first set, which may also
 * change the relationships, the content types and a section's properties. Saving hands the edited
 * parts to the package source, which supplies the rest from the template.
 */
#include "office/docx/word_package.h"

#include <cstring>

#include "office/docx/word_xml.h"
#include "office/package/office_error.h"
#include "office/package/part_xml.h"

namespace {
constexpr char kContentTypesPart[] = "[Content_Types].xml";
constexpr char kPackageRelationshipsPart[] = "_rels/.rels";
constexpr char kOfficeDocumentType[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr char kHeaderType[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header";
constexpr char kStylesType[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr char kHeaderContentType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml";
constexpr char kDocumentContentType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
// A Word template (.dotx) is a document too; it is saved as a document.
constexpr char kTemplateContentType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
constexpr char kMainNamespace[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr char kRelationshipsNamespace[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr char kPackageRelationshipsNamespace[] =
    "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr char kBodyMarker[] = "kvotar-body";
// A4 is 210 mm wide, which leaves 170 mm of text: 170 / 25.4 × 1440 is about 9638 twentieths of a
// point.
constexpr int kFallbackTextWidth = 9638;  // A4 with 2 cm margins

OfficeError NotWordDocument(const std::string& path) {
  return OfficeError("Файл " + Quoted(path) +
                     " не является документом Word в формате Office Open XML (.docx)");
}

void Parse(pugi::xml_document& document, const PackageSource& source, const std::string& part) {
  LoadPart(document, source.Part(part).value_or(std::string()), part, source.Path(),
           kWordParseOptions);
}

pugi::xml_node RelationshipOfType(const pugi::xml_document& relationships, const char* type) {
  return relationships.document_element().find_child_by_attribute("Relationship", "Type", type);
}

pugi::xml_node ContentTypeOverride(const pugi::xml_document& contentTypes,
                                   const std::string& partName) {
  // Part names are kept here without the leading slash that content types use: "word/document.xml"
  // is looked up as "/word/document.xml".
  return contentTypes.document_element().find_child_by_attribute("Override", "PartName",
                                                                 ("/" + partName).c_str());
}

void EnsureNamespace(pugi::xml_node root, const char* attribute, const char* uri) {
  // The blocks and the header reference use these prefixes, so the root must declare them; a
  // declaration already there is left alone.
  if (!root.attribute(attribute)) root.append_attribute(attribute) = uri;
}

std::string TextOf(pugi::xml_node node) {
  std::string text;
  // A flag rather than a test for empty text, so an empty first paragraph still gets its
  // separator: "" and "B" give "\rB".
  bool firstParagraph = true;
  for (const pugi::xpath_node& paragraph : node.select_nodes(".//w:p")) {
    if (!firstParagraph) text += '\r';
    firstParagraph = false;
    for (const pugi::xpath_node& t : paragraph.node().select_nodes(".//w:t")) {
      text += t.node().text().get();
    }
  }
  return text;
}
}  // namespace

WordPackage::WordPackage(const std::string& templatePath) : source_(templatePath) {
  if (!source_.Has(kContentTypesPart) || !source_.Has(kPackageRelationshipsPart)) {
    throw NotWordDocument(source_.Path());
  }
  Parse(contentTypes_, source_, kContentTypesPart);
  pugi::xml_document rootRelationships;
  Parse(rootRelationships, source_, kPackageRelationshipsPart);
  // A missing relationship gives a null node, whose attributes read as empty strings; the lines up
  // to the check below can therefore run before it is tested.
  const pugi::xml_node main = RelationshipOfType(rootRelationships, kOfficeDocumentType);
  mainPart_ = ResolveRelationshipTarget("", main.attribute("Target").value());
  pugi::xml_node mainType = ContentTypeOverride(contentTypes_, mainPart_);
  const std::string type = mainType.attribute("ContentType").value();
  if (!main || !source_.Has(mainPart_) ||
      (type != kDocumentContentType && type != kTemplateContentType)) {
    throw NotWordDocument(source_.Path());
  }
  mainType.attribute("ContentType") = kDocumentContentType;

  mainRelationshipsPart_ = RelationshipsPartOf(mainPart_);
  if (source_.Has(mainRelationshipsPart_)) {
    Parse(relationships_, source_, mainRelationshipsPart_);
  } else {
    // A main part without relationships gets an empty list, so that AddHeaderPart has a root to
    // append to.
    relationships_.append_child("Relationships").append_attribute("xmlns") =
        kPackageRelationshipsNamespace;
  }

  Parse(document_, source_, mainPart_);
  pugi::xml_node root = document_.document_element();
  pugi::xml_node body = root.child("w:body");
  if (std::strcmp(root.name(), "w:document") != 0 || !body) throw NotWordDocument(source_.Path());
  EnsureNamespace(root, "xmlns:w", kMainNamespace);
  EnsureNamespace(root, "xmlns:r", kRelationshipsNamespace);

  // The copies live in templateBody_, so the handles in blocks_ are valid for as long as this
  // object is, and an edit made through them shows when the blocks are printed.
  pugi::xml_node holder = templateBody_.append_child("body");
  pugi::xml_node finalSection = body.last_child();
  // Trailing whitespace or comments may follow the last element, so they are stepped over to find
  // it.
  while (finalSection && finalSection.type() != pugi::node_element) {
    finalSection = finalSection.previous_sibling();
  }
  // Without final section properties the handle becomes null, no child equals it, and the loop
  // below empties the whole body.
  if (std::strcmp(finalSection.name(), "w:sectPr") != 0) finalSection = pugi::xml_node();
  for (pugi::xml_node child = body.first_child(); child;) {
    // Read before the child is removed, after which its sibling can no longer be reached from it.
    const pugi::xml_node next = child.next_sibling();
    if (child != finalSection) {
      if (child.type() == pugi::node_element) blocks_.push_back(holder.append_copy(child));
      body.remove_child(child);
    }
    child = next;
  }
  // Put first, so that the final section properties stay behind it and are written after the
  // body's content.
  body.prepend_child(pugi::node_pi).set_name(kBodyMarker);
}

int WordPackage::TextWidth() const {
  const pugi::xml_node section = document_.document_element().child("w:body").child("w:sectPr");
  const int page = section.child("w:pgSz").attribute("w:w").as_int();
  const pugi::xml_node margins = section.child("w:pgMar");
  // A page 11906 wide with margins of 1701 and 850 leaves 9355. A missing attribute counts as 0,
  // so a section without a page size takes the fallback.
  const int width =
      page - margins.attribute("w:left").as_int() - margins.attribute("w:right").as_int();
  return page > 0 && width > 0 ? width : kFallbackTextWidth;
}

pugi::xml_node WordPackage::FirstSectionProperties() const {
  // A section that is not the last keeps its properties in its closing paragraph, so the first
  // block that has them describes section 1. With none, the document has one section, described at
  // the end of the body.
  for (pugi::xml_node block : blocks_) {
    if (pugi::xml_node section = block.child("w:pPr").child("w:sectPr")) return section;
  }
  return document_.document_element().child("w:body").child("w:sectPr");
}

std::string WordPackage::PartName(const std::string& relationshipId) const {
  const pugi::xml_node relationship = relationships_.document_element().find_child_by_attribute(
      "Relationship", "Id", relationshipId.c_str());
  if (!relationship) return "";
  // Targets are relative to the main part's folder: "header1.xml" beside "word/document.xml" means
  // "word/header1.xml".
  return ResolveRelationshipTarget(PartFolder(mainPart_), relationship.attribute("Target").value());
}

std::string WordPackage::StylesXml() const {
  const pugi::xml_node relationship = RelationshipOfType(relationships_, kStylesType);
  return source_.Part(PartName(relationship.attribute("Id").value())).value_or("");
}

std::string WordPackage::DefaultHeaderPart(pugi::xml_node sectionProperties) const {
  const pugi::xml_node reference =
      sectionProperties.find_child_by_attribute("w:headerReference", "w:type", "default");
  const std::string part = PartName(reference.attribute("r:id").value());
  // A reference whose part is absent from the package counts as no header, and
  // SetPrimaryHeaderText then makes a new one.
  return reference && source_.Has(part) ? part : "";
}

std::string WordPackage::AddHeaderPart(pugi::xml_node sectionProperties) {
  std::string part;
  // Takes the first free number: if header1.xml exists in the folder, the new part is header2.xml.
  for (int n = 1; part.empty() || source_.Has(part); ++n) {
    part = PartFolder(mainPart_) + "header" + std::to_string(n) + ".xml";
  }
  std::string id;
  // An id is taken as free when it leads to no part.
  for (int n = 1; id.empty() || !PartName(id).empty(); ++n)
    id = "rIdKvotarHeader" + std::to_string(n);

  pugi::xml_node relationship = relationships_.document_element().append_child("Relationship");
  relationship.append_attribute("Id") = id.c_str();
  relationship.append_attribute("Type") = kHeaderType;
  relationship.append_attribute("Target") = part.substr(PartFolder(mainPart_).size()).c_str();

  // The new part needs its own content type entry, or a reader would not know it as a header.
  pugi::xml_node type = contentTypes_.document_element().append_child("Override");
  type.append_attribute("PartName") = ("/" + part).c_str();
  type.append_attribute("ContentType") = kHeaderContentType;

  // A reference to a part the package lacks is dropped for the new one.
  while (pugi::xml_node stale =
             sectionProperties.find_child_by_attribute("w:headerReference", "w:type", "default")) {
    sectionProperties.remove_child(stale);
  }
  // Header references come before the other section properties in the schema, hence the prepend.
  pugi::xml_node reference = sectionProperties.prepend_child("w:headerReference");
  reference.append_attribute("w:type") = "default";
  reference.append_attribute("r:id") = id.c_str();

  pugi::xml_node root = header_.append_child("w:hdr");
  root.append_attribute("xmlns:w") = kMainNamespace;
  root.append_attribute("xmlns:r") = kRelationshipsNamespace;
  return part;
}

void WordPackage::SetPrimaryHeaderText(const std::string& text) {
  // Runs until a part is chosen; later calls go on editing the header already loaded, and do not
  // add another part.
  if (headerPart_.empty()) {
    pugi::xml_node section = FirstSectionProperties();
    // Appended after the body marker, so it is written behind the body's content, where the final
    // section properties belong.
    if (!section) section = document_.document_element().child("w:body").append_child("w:sectPr");
    headerPart_ = DefaultHeaderPart(section);
    if (headerPart_.empty()) {
      headerPart_ = AddHeaderPart(section);
    } else {
      Parse(header_, source_, headerPart_);
    }
  }
  // The first paragraph's format stays; the text replaces everything else.
  pugi::xml_node root = header_.document_element();
  // The format is copied to a separate document because the next step deletes the paragraph that
  // holds it. If there was none, the copy is null and the new paragraph gets no properties.
  pugi::xml_document kept;
  const pugi::xml_node format = kept.append_copy(root.child("w:p").child("w:pPr"));
  while (root.first_child()) root.remove_child(root.first_child());
  pugi::xml_node paragraph = root.append_child("w:p");
  if (format) paragraph.append_copy(format);
  std::string run;
  // The run sets no font, so an empty font table is enough.
  AppendRun(run, RunFormat{}, text, FontNames{});
  paragraph.append_buffer(run.data(), run.size(), kWordParseOptions);
}

std::string WordPackage::PrimaryHeaderText() const {
  if (!headerPart_.empty()) return TextOf(header_.document_element());
  // Until the header is set it is read from the template into a local document, so asking for the
  // text changes nothing in the package.
  const std::string part = DefaultHeaderPart(FirstSectionProperties());
  if (part.empty()) return "";
  pugi::xml_document header;
  Parse(header, source_, part);
  return TextOf(header.document_element());
}

XmlAroundMarker WordPackage::DocumentAroundBody() const {
  return PrintedAround(document_, kBodyMarker);
}

void WordPackage::Save(const std::string& path, std::string document) const {
  std::vector<PackagePart> changed;
  changed.push_back({mainPart_, std::move(document)});
  // Written each time, since the constructor may have turned a template's type into a document's.
  changed.push_back({kContentTypesPart, Printed(contentTypes_)});
  if (!headerPart_.empty()) changed.push_back({headerPart_, Printed(header_)});
  changed.push_back({mainRelationshipsPart_, Printed(relationships_)});
  source_.SaveAs(path, changed);
}
