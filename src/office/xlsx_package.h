#pragma once

#include <string>
#include <vector>

// An Office Open XML package as its parts, in the order they stand in the archive.
struct PackagePart {
  std::string name;  // "xl/worksheets/sheet1.xml"
  std::string data;
};

// The part named `name` ("word/document.xml"), nullptr when the package has none.
const PackagePart* FindPart(const std::vector<PackagePart>& parts, const std::string& name);
PackagePart* FindPart(std::vector<PackagePart>& parts, const std::string& name);

// Reads every part of the package at `path`; throws OfficeError naming the file.
std::vector<PackagePart> ReadPackage(const std::string& path);

// Writes `parts` as a new archive to a temporary file beside `path` and renames it into place,
// replacing an existing file. A failure removes the temporary file and throws OfficeError.
void WritePackage(const std::string& path, const std::vector<PackagePart>& parts);

// Part names inside a package (no leading '/').
// "xl/workbook.xml" → "xl/"
std::string PartFolder(const std::string& partName);
// "xl/workbook.xml" → "xl/_rels/workbook.xml.rels"
std::string RelationshipsPartOf(const std::string& partName);
// A relationship target relative to `folder` ("xl/"), or absolute ("/xl/…"), as a part name.
std::string ResolveRelationshipTarget(const std::string& folder, const std::string& target);
