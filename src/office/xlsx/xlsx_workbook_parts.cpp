/*
 * Finds the parts of a workbook by following its relationships, and registers a shared string
 * table in the package's bookkeeping parts. Locating goes from the package's own relationships to
 * the workbook, takes the relationship id of the first sheet element, and resolves it through the
 * workbook's relationships. It reads the stored package alone, while registering works through
 * `changed`, so edits already held there are built upon. Registering needs the workbook name that
 * locating filled in.
 */
#include "office/xlsx/xlsx_workbook_parts.h"

#include <cstring>
#include <optional>
#include <pugixml.hpp>

#include "office/package/office_error.h"
#include "office/package/part_xml.h"

namespace {
// Types are compared by their last segment, because the transitional and strict forms of Office
// Open XML put different namespaces before it. The leading slash keeps a longer word with the same
// ending from matching.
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
  const size_t length = std::strlen(tail);
  return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
}

// The part as `changed` holds it, else as stored; throws when the package has neither.
PackagePart& PartNamed(const PackageSource& package, std::vector<PackagePart>& changed,
                       const std::string& name) {
  if (PackagePart* part = FindPart(changed, name)) return *part;
  if (std::optional<std::string> data = package.Part(name)) {
    // Growing the vector can move its elements, so a reference returned by an earlier call must
    // not be used after this one.
    return changed.emplace_back(PackagePart{name, std::move(*data)});
  }
  throw DamagedFile(package.Path(), "нет части " + name);
}

// Keeps only a reference to the package, which must outlive the reader. A part that is absent is
// reported as the file not being a workbook.
class PackageReader {
 public:
  explicit PackageReader(const PackageSource& package) : package_(package) {}

  pugi::xml_document Load(const std::string& name) const {
    const std::optional<std::string> data = package_.Part(name);
    if (!data) throw NotWorkbook();
    pugi::xml_document document;
    LoadPart(document, *data, name, package_.Path());
    return document;
  }

  OfficeError NotWorkbook() const {
    return OfficeError("Файл " + Quoted(package_.Path()) + " не является книгой Office Open XML");
  }

 private:
  const PackageSource& package_;
};

// The relationships of one part, read once for all the targets looked up in them.
class PartRelationships {
 public:
  PartRelationships(const PackageReader& reader, const std::string& source)
      : folder_(PartFolder(source)), document_(reader.Load(RelationshipsPartOf(source))) {}

  // Target of the first relationship whose type ends in `type`, or whose id is `id` when one is
  // given; "" when none.
  std::string Target(const char* type, const std::string& id = {}) const {
    for (pugi::xml_node rel : document_.child("Relationships").children("Relationship")) {
      const bool matches = id.empty() ? EndsWith(rel.attribute("Type").value(), type)
                                      : id == rel.attribute("Id").value();
      if (matches) return ResolveRelationshipTarget(folder_, rel.attribute("Target").value());
    }
    return {};
  }

 private:
  std::string folder_;
  pugi::xml_document document_;
};

// The prefix of the relationships namespace is the file's own choice, so "r:id" is matched by its
// tail. The plain sheetId attribute has no colon and is passed over.
std::string RelationshipId(pugi::xml_node sheet) {
  for (pugi::xml_attribute attribute : sheet.attributes()) {
    if (EndsWith(attribute.name(), ":id")) return attribute.value();
  }
  return {};
}
}  // namespace

XlsxWorkbookParts LocateWorkbookParts(const PackageSource& package) {
  const PackageReader reader(package);
  // An empty source stands for the package itself, whose relationships lead to the workbook.
  const std::string workbook = PartRelationships(reader, "").Target(kOfficeDocument);
  if (workbook.empty()) throw reader.NotWorkbook();
  const pugi::xml_document document = reader.Load(workbook);
  const pugi::xml_node sheet = document.child("workbook").child("sheets").child("sheet");
  const std::string id = RelationshipId(sheet);
  // An empty id would make Target fall back to the type and return the first worksheet
  // relationship listed, which need not belong to the first sheet.
  if (id.empty()) throw reader.NotWorkbook();
  const PartRelationships relationships(reader, workbook);
  XlsxWorkbookParts located;
  located.workbook = workbook;
  located.firstSheet = relationships.Target(kWorksheet, id);
  if (located.firstSheet.empty()) throw reader.NotWorkbook();
  // These two parts are optional, so an empty name is passed on to the caller instead of being an
  // error.
  located.styles = relationships.Target(kStyles);
  located.sharedStrings = relationships.Target(kSharedStrings);
  return located;
}

std::string AddSharedStringsPart(const PackageSource& package, const XlsxWorkbookParts& located,
                                 std::vector<PackagePart>& changed) {
  const std::string name = PartFolder(located.workbook) + kSharedStringsFile;

  PackagePart& types = PartNamed(package, changed, "[Content_Types].xml");
  pugi::xml_document typesDocument;
  LoadPart(typesDocument, types.data, types.name, package.Path());
  pugi::xml_node override = typesDocument.child("Types").append_child("Override");
  // A PartName is absolute, as in "/xl/sharedStrings.xml", while the relationship's Target below
  // is relative to the workbook's folder.
  override.append_attribute("PartName") = ("/" + name).c_str();
  override.append_attribute("ContentType") = kSharedStringsContentType;
  // Stored before the next PartNamed call, which may move the element that `types` refers to.
  types.data = Printed(typesDocument);

  PackagePart& rels = PartNamed(package, changed, RelationshipsPartOf(located.workbook));
  pugi::xml_document relsDocument;
  LoadPart(relsDocument, rels.data, rels.name, package.Path());
  pugi::xml_node relationships = relsDocument.child("Relationships");
  std::string id;
  // Takes the lowest free number: with rId1, rId2 and rId4 present, the new relationship becomes
  // rId3.
  for (int n = 1; id.empty(); ++n) {
    const std::string candidate = "rId" + std::to_string(n);
    if (!relationships.find_child_by_attribute("Relationship", "Id", candidate.c_str())) {
      id = candidate;
    }
  }
  pugi::xml_node relationship = relationships.append_child("Relationship");
  relationship.append_attribute("Id") = id.c_str();
  relationship.append_attribute("Type") = kSharedStringsType;
  relationship.append_attribute("Target") = kSharedStringsFile;
  rels.data = Printed(relsDocument);
  // Only the name is handed back; no entry for the table itself has been put into `changed`.
  return name;
}
