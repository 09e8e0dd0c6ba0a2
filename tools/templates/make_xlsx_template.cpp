// Writes the export template Vigruzka: an empty workbook with one sheet and the default style.
#include <iostream>
#include <vector>

#include "office/package/office_error.h"
#include "office/package/package.h"
#include "office/package/part_xml.h"

namespace {
// Every part needs a type: the relationship parts get theirs from the rels extension, and the
// workbook, sheet and styles from an Override by full name. Those names begin with a slash, while
// the same parts in main's list do not.
const char* const kContentTypes =
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/></Types>)";

// The entry point of the package: a reader finds the workbook by this relationship's type. The
// target is relative to the package root.
const char* const kPackageRelationships =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";

// The sheet's r:id has to match an Id in kWorkbookRelationships, which leads to the sheet part.
const char* const kWorkbook =
    R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><bookViews><workbookView/></bookViews><sheets><sheet name="Лист1" sheetId="1" r:id="rId1"/></sheets></workbook>)";

// Targets are relative to the workbook's folder, so worksheets/sheet1.xml means
// xl/worksheets/sheet1.xml. The workbook does not cite rId2; the styles are found by type.
const char* const kWorkbookRelationships =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)";

// Each count has to equal the number of children, and the xf entries refer to fonts, fills and
// borders by index from 0. Excel keeps the first two fills for none and gray125, so a new fill
// goes after them.
const char* const kStyles =
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><fonts count="1"><font><sz val="11"/><name val="Calibri"/><family val="2"/></font></fonts><fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills><borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders><cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs><cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs><cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles></styleSheet>)";

// The empty sheetData makes the sheet blank. The schema fixes the order of these elements, so an
// added one must go in its proper place.
const char* const kSheet =
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><dimension ref="A1"/><sheetViews><sheetView workbookViewId="0"/></sheetViews><sheetFormatPr defaultRowHeight="15"/><sheetData/><pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/></worksheet>)";
}  // namespace

// Exit codes tell a calling build step what happened: 0 for a written file, 1 for a failed write,
// 2 for wrong arguments.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_xlsx_template OUT\n";
    return 2;
  }
  // The constants begin at their root elements, so each passes through WithDeclaration. A renamed
  // part must also change in the content types and in the relationship that targets it.
  const std::vector<PackagePart> parts = {
      {"[Content_Types].xml", WithDeclaration(kContentTypes)},
      {"_rels/.rels", WithDeclaration(kPackageRelationships)},
      {"xl/workbook.xml", WithDeclaration(kWorkbook)},
      {"xl/_rels/workbook.xml.rels", WithDeclaration(kWorkbookRelationships)},
      {"xl/styles.xml", WithDeclaration(kStyles)},
      {"xl/worksheets/sheet1.xml", WithDeclaration(kSheet)},
  };
  try {
    WritePackage(argv[1], parts);
  } catch (const OfficeError& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
