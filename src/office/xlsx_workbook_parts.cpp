/*
 * Locates a workbook's main parts in a package held in memory, and adds an empty shared string
 * table to it. Locating only reads the list: it goes from the package relationships to the
 * workbook, then from the first sheet element's id to that sheet's part. Adding changes the list
 * in place, editing the content types and the workbook's relationships before appending the new
 * part. It relies on the workbook name found by locating.
 */
#include "office/xlsx_workbook_parts.h"

#include <cstring>
#include <pugixml.hpp>

#include "office/office_error.h"
#include "office/xlsx_xml.h"

namespace {
constexpr const char* kOfficeDocument = "/officeDocument";
constexpr const char* kWorksheet = "/worksheet";
constexpr const char* kStyles = "/styles";
constexpr const char* kSharedStrings = "/sharedStrings";
constexpr const char* kSharedStringsType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";
constexpr const char* kSharedStringsContentType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml";
constexpr const char* kSharedStringsFile = "sharedStrings.xml";

bool EndsWith(const std::string& text, const char* tail) {
  // The size check comes first because subtracting a longer tail from a shorter text would wrap
  // around.
  const size_t length = std::strlen(tail);
  return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
}

// The reference points into `parts`, so writing through it edits the package. It holds only until
// the vector grows.
PackagePart& PartNamed(std::vector<PackagePart>& parts, const std::string& name,
                       const std::string& path) {
  if (PackagePart* part = FindPart(parts, name)) return *part;
  throw OfficeError("Файл «" + path + "» повреждён: нет части " + name);
}

// Both members are references, so the part list and the path must outlive the reader.
class PackageReader {
 public:
  PackageReader(const std::vector<PackagePart>& parts, const std::string& path)
      : parts_(parts), path_(path) {}

  pugi::xml_document Load(const std::string& name) const {
    const PackagePart* part = FindPart(parts_, name);
    if (!part) throw NotWorkbook();
    pugi::xml_document document;
    // LoadPart throws for XML that does not parse or is nested too deep. The document holds its
    // own copy of the text and does not depend on the part afterwards.
    LoadPart(document, part->data, name, path_);
    return document;
  }

  // Target of the first relationship of `source` whose type ends in `type`; "" when none.
  std::string Target(const std::string& source, const char* type,
                     const std::string& id = {}) const {
    const std::string folder = PartFolder(source);
    // The relationships are parsed anew on each call. For an empty source this is "_rels/.rels",
    // and targets resolve from the package root.
    const pugi::xml_document document = Load(RelationshipsPartOf(source));
    for (pugi::xml_node rel : document.child("Relationships").children("Relationship")) {
      const bool matches = id.empty() ? EndsWith(rel.attribute("Type").value(), type)
                                      : id == rel.attribute("Id").value();
      if (matches) return ResolveRelationshipTarget(folder, rel.attribute("Target").value());
    }
    return {};
  }

  OfficeError NotWorkbook() const {
    return OfficeError("Файл «" + path_ + "» не является книгой Office Open XML");
  }

 private:
  const std::vector<PackagePart>& parts_;
  const std::string& path_;
};

// Matches "r:id" under whatever prefix the file binds; sheetId lacks the colon. A missing sheet
// element has no attributes and gives "".
std::string RelationshipId(pugi::xml_node sheet) {
  for (pugi::xml_attribute attribute : sheet.attributes()) {
    if (EndsWith(attribute.name(), ":id")) return attribute.value();
  }
  return {};
}
}  // namespace

XlsxWorkbookParts LocateWorkbookParts(const std::vector<PackagePart>& parts,
                                      const std::string& path) {
  const PackageReader reader(parts, path);
  const std::string workbook = reader.Target("", kOfficeDocument);
  if (workbook.empty()) throw reader.NotWorkbook();
  const pugi::xml_document document = reader.Load(workbook);
  const pugi::xml_node sheet = document.child("workbook").child("sheets").child("sheet");
  const std::string id = RelationshipId(sheet);
  XlsxWorkbookParts located;
  located.workbook = workbook;
  // Without the check, an empty id would make Target choose by type and return whichever worksheet
  // relationship is listed first.
  located.firstSheet = id.empty() ? "" : reader.Target(workbook, kWorksheet, id);
  if (located.firstSheet.empty()) throw reader.NotWorkbook();
  // A workbook may lack either of these, so an empty name is a valid answer here.
  located.styles = reader.Target(workbook, kStyles);
  located.sharedStrings = reader.Target(workbook, kSharedStrings);
  return located;
}

std::string AddSharedStringsPart(std::vector<PackagePart>& parts, const XlsxWorkbookParts& located,
                                 const std::string& path) {
  const std::string name = PartFolder(located.workbook) + kSharedStringsFile;

  PackagePart& types = PartNamed(parts, "[Content_Types].xml", path);
  pugi::xml_document typesDocument;
  LoadPart(typesDocument, types.data, types.name, path);
  // An Override sets the content type of a single part by its absolute name, so the Default
  // entries for file extensions stay untouched.
  pugi::xml_node override = typesDocument.child("Types").append_child("Override");
  override.append_attribute("PartName") = ("/" + name).c_str();
  override.append_attribute("ContentType") = kSharedStringsContentType;
  types.data = Serialised(typesDocument);

  PackagePart& rels = PartNamed(parts, RelationshipsPartOf(located.workbook), path);
  pugi::xml_document relsDocument;
  LoadPart(relsDocument, rels.data, rels.name, path);
  pugi::xml_node relationships = relsDocument.child("Relationships");
  std::string id;
  // Tries rId1, rId2 and so on until one is free, so a gap left by the template is filled: rId1
  // and rId3 give rId2.
  for (int n = 1; id.empty(); ++n) {
    const std::string candidate = "rId" + std::to_string(n);
    if (!relationships.find_child_by_attribute("Relationship", "Id", candidate.c_str())) {
      id = candidate;
    }
  }
  pugi::xml_node relationship = relationships.append_child("Relationship");
  relationship.append_attribute("Id") = id.c_str();
  relationship.append_attribute("Type") = kSharedStringsType;
  // Relative to the workbook's folder, which is where `name` places the part.
  relationship.append_attribute("Target") = kSharedStringsFile;
  rels.data = Serialised(relsDocument);

  // Appended last because growing the vector can invalidate `types` and `rels`, and both are
  // finished with by now. The part starts with no data, to be filled in under the returned name.
  parts.push_back({name, {}});
  return name;
}
