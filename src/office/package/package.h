#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

// An Office Open XML package as its parts, in the order they stand in the archive.
struct PackagePart {
  std::string name;  // "xl/worksheets/sheet1.xml"
  std::string data;
};

// A part that inflates past this is refused as damaged: no real template comes near it.
constexpr size_t kLargestPartBytes = 64u << 20;

// The part named `name` ("word/document.xml"), nullptr when the package has none.
const PackagePart* FindPart(const std::vector<PackagePart>& parts, const std::string& name);
PackagePart* FindPart(std::vector<PackagePart>& parts, const std::string& name);

// A package opened from a file, kept open: the engines read the few parts they edit, each with
// the bound above, and a save copies every other part from here as it is stored, never inflated.
// Entries whose names could point outside a package ("../x", "/x", "C:\x") are left out.
class PackageSource {
 public:
  explicit PackageSource(const std::string& path);  // throws OfficeError naming the file
  ~PackageSource();
  PackageSource(const PackageSource&) = delete;
  PackageSource& operator=(const PackageSource&) = delete;

  const std::string& Path() const { return path_; }
  bool Has(const std::string& name) const;
  // The part's bytes, nothing when the package has no such part; throws OfficeError for a part
  // that cannot be read or is too large.
  std::optional<std::string> Part(const std::string& name) const;
  std::vector<std::string> PartNames() const;

  // Writes this package to `path` as WritePackage does: the parts named in `changed` in place of
  // the stored ones, the others copied as they are, then those of `changed` this package lacks.
  void SaveAs(const std::string& path, const std::vector<PackagePart>& changed) const;

 private:
  struct Entry {
    std::string name;
    unsigned long long index;
  };
  struct ArchiveCloser {
    void operator()(zip* archive) const;
  };
  const Entry* Find(const std::string& name) const;

  std::string path_;
  std::unique_ptr<zip, ArchiveCloser> archive_;
  std::vector<Entry> entries_;
};

// Reads every part of the package at `path`; throws OfficeError naming the file.
std::vector<PackagePart> ReadPackage(const std::string& path);

// Writes `parts` as a new archive under `path` with ReplaceFileContents; throws OfficeError.
void WritePackage(const std::string& path, const std::vector<PackagePart>& parts);

// Part names inside a package (no leading '/').
// "xl/workbook.xml" → "xl/"
std::string PartFolder(const std::string& partName);
// "xl/workbook.xml" → "xl/_rels/workbook.xml.rels"
std::string RelationshipsPartOf(const std::string& partName);
// A relationship target relative to `folder` ("xl/"), or absolute ("/xl/…"), as a part name.
std::string ResolveRelationshipTarget(const std::string& folder, const std::string& target);
