#pragma once

#include <string>
#include <vector>

#include "office/xlsx_package.h"

// Where the parts the engine edits stand in a workbook package (part names, no leading '/').
struct XlsxWorkbookParts {
  std::string workbook;
  std::string firstSheet;
  std::string styles;         // empty when the workbook has no style sheet
  std::string sharedStrings;  // empty when the workbook has no shared string table
};

// Follows the package relationships to the workbook, its first sheet and its style sheet;
// throws OfficeError naming `path` when the package is not a workbook.
XlsxWorkbookParts LocateWorkbookParts(const std::vector<PackagePart>& parts,
                                      const std::string& path);

// Adds an empty shared string table beside the workbook to `parts`: its content type, its
// relationship from the workbook and the part itself. Returns the new part's name.
std::string AddSharedStringsPart(std::vector<PackagePart>& parts, const XlsxWorkbookParts& located,
                                 const std::string& path);
