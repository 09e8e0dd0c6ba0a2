#pragma once

#include <string>
#include <vector>

#include "office/package/package.h"

// Where the parts the engine edits stand in a workbook package (part names, no leading '/').
struct XlsxWorkbookParts {
  std::string workbook;
  std::string firstSheet;
  std::string styles;         // empty when the workbook has no style sheet
  std::string sharedStrings;  // empty when the workbook has no shared string table
};

// Follows the package relationships to the workbook, its first sheet and its style sheet;
// throws OfficeError naming the file when the package is not a workbook.
XlsxWorkbookParts LocateWorkbookParts(const PackageSource& package);

// Makes room for a shared string table beside the workbook: adds its content type and its
// relationship from the workbook to `changed`, and returns the new part's name.
std::string AddSharedStringsPart(const PackageSource& package, const XlsxWorkbookParts& located,
                                 std::vector<PackagePart>& changed);
