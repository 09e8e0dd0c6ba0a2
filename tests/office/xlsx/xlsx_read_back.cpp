/*
 * Reads a whole workbook into memory in the constructor, after which the lookups only search what
 * was collected. The archive entries are stored first, then the styles and shared strings are
 * parsed, and last the cells of sheet 1, which refer to both by index. A missing part reads as an
 * empty string; this is tolerated for the shared strings, but a sheet that does not parse throws.
 */
#include "office/xlsx/xlsx_read_back.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "office/package/zip_read_back.h"

namespace {
// Undoes the workbook's _xHHHH_ escapes.
std::string Unescaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "_x") == 0 && i + 7 <= text.size() && text[i + 6] == '_') {
      char* end = nullptr;
      const std::string hex = text.substr(i + 2, 4);
      const long code = std::strtol(hex.c_str(), &end, 16);
      if (end == hex.c_str() + 4) {
        out += static_cast<char>(code);
        // Together with the loop's own step this passes all seven characters of the escape.
        i += 6;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string TextOf(pugi::xml_node is) {
  // Text stands either directly in `t` or split into formatted runs, which are joined in order.
  std::string text = is.child("t").text().get();
  for (pugi::xml_node run : is.children("r")) text += run.child("t").text().get();
  return Unescaped(text);
}
}  // namespace

XlsxReadBack::XlsxReadBack(const std::string& path) {
  for (ZipEntry& entry : ReadZipEntries(path)) {
    order_.push_back(entry.name);
    parts_[entry.name] = std::move(entry.data);
  }

  const std::string& stylesXml = Part("xl/styles.xml");
  styles_.load_buffer(stylesXml.data(), stylesXml.size());
  std::vector<bool> textStyles;
  for (pugi::xml_node xf : CellXfs().children("xf")) {
    textStyles.push_back(std::string(xf.attribute("numFmtId").value()) == "49");
  }
  std::vector<std::string> shared;
  pugi::xml_document sharedDocument;
  const std::string& sharedXml = Part("xl/sharedStrings.xml");
  // An empty buffer does not parse, so a workbook without shared strings leaves the table empty.
  if (sharedDocument.load_buffer(sharedXml.data(), sharedXml.size())) {
    for (pugi::xml_node si : sharedDocument.child("sst").children("si"))
      shared.push_back(TextOf(si));
  }

  pugi::xml_document sheet;
  const std::string& sheetXml = Part("xl/worksheets/sheet1.xml");
  if (!sheet.load_buffer(sheetXml.data(), sheetXml.size())) {
    throw std::runtime_error("sheet 1 is not XML");
  }
  const pugi::xml_node worksheet = sheet.child("worksheet");
  dimension_ = worksheet.child("dimension").attribute("ref").value();
  for (pugi::xml_node row : worksheet.child("sheetData").children("row")) {
    rows_.push_back(row.attribute("r").as_int());
    for (pugi::xml_node c : row.children("c")) {
      Cell cell;
      cell.type = c.attribute("t").value();
      // A cell without the attribute gets 0, the default format.
      const int style = c.attribute("s").as_int();
      cell.textFormat = style < static_cast<int>(textStyles.size()) && textStyles[style];
      cell.hasFormula = static_cast<bool>(c.child("f"));
      if (cell.type == "inlineStr") {
        cell.text = TextOf(c.child("is"));
      } else if (cell.type == "s") {
        // at() throws on an index outside the table, so a broken reference fails the test.
        cell.text = shared.at(c.child("v").text().as_uint());
      } else {
        cell.text = c.child("v").text().get();
      }
      cells_[c.attribute("r").value()] = cell;
    }
  }
}

const std::string& XlsxReadBack::Part(const std::string& name) const {
  // Static, so that a reference can be returned for a missing part as well.
  static const std::string kMissing;
  const auto found = parts_.find(name);
  return found == parts_.end() ? kMissing : found->second;
}

std::vector<std::string> XlsxReadBack::PartNames() const { return order_; }

const XlsxReadBack::Cell* XlsxReadBack::Find(const std::string& reference) const {
  const auto found = cells_.find(reference);
  return found == cells_.end() ? nullptr : &found->second;
}

std::vector<std::string> XlsxReadBack::RowTexts(int row,
                                                const std::vector<std::string>& columns) const {
  std::vector<std::string> texts;
  for (const std::string& column : columns) {
    const Cell* cell = Find(column + std::to_string(row));
    texts.push_back(cell ? cell->text : "");
  }
  return texts;
}
