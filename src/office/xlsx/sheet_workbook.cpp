/*
 * Edits the first sheet of a workbook template through three models: rows, styles and shared
 * strings. The constructor moves the sheet's rows into XlsxSheetData and leaves a marker in the
 * XML tree; setters change the models alone. SaveAs prints the tree around the marker, streams the
 * rows in between and passes the changed parts to the package, which copies the rest.
 */
#include "office/xlsx/sheet_workbook.h"

#include <pugixml.hpp>
#include <vector>

#include "office/package/office_error.h"
#include "office/package/package.h"
#include "office/package/part_xml.h"
#include "office/xlsx/xlsx_cell_text.h"
#include "office/xlsx/xlsx_shared_strings.h"
#include "office/xlsx/xlsx_sheet_data.h"
#include "office/xlsx/xlsx_styles.h"
#include "office/xlsx/xlsx_workbook_parts.h"

namespace {
constexpr const char* kTextFormat = "@";
// Stands in the serialised sheet where its rows go.
constexpr const char* kRowsMarker = "kvotar-rows";

// A missing part reads as empty text. The shared strings then start a new table, while an empty
// first sheet fails to parse in LoadPart.
std::string PartData(const PackageSource& package, const std::string& name) {
  return package.Part(name).value_or(std::string());
}
}  // namespace

struct SheetWorkbook::Impl {
  // Members are built in declaration order, and each step needs the one before: the package
  // locates the parts, and their names load styles and strings.
  Impl(const std::string& templatePath)
      : path(templatePath),
        package(templatePath),
        located(LocateWorkbookParts(package)),
        styles(PartData(package, located.styles), templatePath),
        strings(PartData(package, located.sharedStrings), templatePath) {}

  std::string SheetXml() const {
    pugi::xml_document copy;
    // The dimension is changed on a copy, so saving leaves the loaded tree as it was and can be
    // repeated.
    copy.reset(sheet);
    if (pugi::xml_node dimension = copy.child("worksheet").child("dimension")) {
      dimension.attribute("ref").set_value(rows.Dimension().c_str());
    }
    const XmlAroundMarker around = PrintedAround(copy, kRowsMarker);
    std::string out;
    // Reserving for all three pieces avoids repeated reallocation while a large sheet is appended.
    out.reserve(around.before.size() + rows.EstimatedXmlSize() + around.after.size());
    out += around.before;
    rows.AppendRows(out);
    out += around.after;
    return out;
  }

  std::string path;
  PackageSource package;
  XlsxWorkbookParts located;
  XlsxStyles styles;
  XlsxSharedStrings strings;
  pugi::xml_document sheet;  // the first sheet with a marker for its rows
  XlsxSheetData rows;
};

SheetWorkbook::SheetWorkbook(const std::string& templatePath)
    : impl_(std::make_unique<Impl>(templatePath)) {
  Impl& d = *impl_;
  const std::string sheetXml = PartData(d.package, d.located.firstSheet);
  LoadPart(d.sheet, sheetXml, d.located.firstSheet, templatePath);
  pugi::xml_node sheetData = d.sheet.child("worksheet").child("sheetData");
  if (!sheetData) {
    throw DamagedFile(templatePath, "первый лист не читается");
  }
  // The rows must be loaded before the loop below removes their nodes; XlsxSheetData keeps its own
  // text of them.
  d.rows.Load(sheetData, templatePath);
  while (sheetData.first_child()) sheetData.remove_child(sheetData.first_child());
  sheetData.append_child(pugi::node_pi).set_name(kRowsMarker);
}

SheetWorkbook::~SheetWorkbook() = default;

void SheetWorkbook::SetNumberFormat(int row, int column, const std::string& format) {
  if (format != kTextFormat) {
    throw OfficeError("Формат ячеек " + Quoted(format) + " не поддерживается");
  }
  XlsxCell& cell = impl_->rows.Cell(row, column);
  // The variant is derived from the cell's present style, which is then replaced by the new index.
  cell.style = impl_->styles.TextVariant(cell.style);
}

void SheetWorkbook::SetValue(int row, int column, const std::string& value) {
  XlsxCell& cell = impl_->rows.Cell(row, column);
  if (value.empty()) {
    // The style stays, so an emptied cell keeps its formatting in the saved sheet.
    cell.kind = XlsxCell::Kind::Empty;
    return;
  }
  // The format must be set before the value, since it decides the kind here: "12,5" is stored as
  // the number 12.5 in an ordinary cell, but as shared text in a text cell.
  if (!impl_->styles.IsText(cell.style)) {
    if (std::optional<std::string> number = RussianDecimalValue(value)) {
      impl_->rows.SetNumber(cell, *number);
      return;
    }
  }
  cell.kind = XlsxCell::Kind::SharedText;
  cell.index = impl_->strings.Index(value);
}

void SheetWorkbook::SaveAs(const std::string& path) const {
  const Impl& d = *impl_;
  std::vector<PackagePart> changed;
  // The sheet is written on each save; styles and strings join it only when changed, otherwise
  // their stored parts are copied.
  changed.push_back({d.located.firstSheet, d.SheetXml()});
  if (!d.located.styles.empty() && d.styles.Changed()) {
    changed.push_back({d.located.styles, d.styles.Xml()});
  }
  if (d.strings.Changed()) {
    // An empty name means the template has no string table, so AddSharedStringsPart supplies the
    // part name for the new one.
    const std::string sharedStrings = d.located.sharedStrings.empty()
                                          ? AddSharedStringsPart(d.package, d.located, changed)
                                          : d.located.sharedStrings;
    changed.push_back({sharedStrings, d.strings.Xml()});
  }
  d.package.SaveAs(path, changed);
}
