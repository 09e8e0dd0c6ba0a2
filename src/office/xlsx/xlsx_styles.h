#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

// The cell formats (cellXfs) of a workbook's style sheet, as far as the text format "@" needs.
class XlsxStyles {
 public:
  // An empty `xml` means the package has no style sheet; asking for the text format then throws.
  XlsxStyles(const std::string& xml, const std::string& path);

  // Index of a cell format like `style` but with the text number format (built-in 49); added
  // to the style sheet when the template has none.
  int TextVariant(int style);
  bool IsText(int style) const;

  bool Changed() const { return changed_; }
  std::string Xml() const;

 private:
  pugi::xml_document document_;
  pugi::xml_node cellXfs_;
  std::string path_;
  std::vector<bool> isText_;
  std::map<int, int> textVariants_;
  bool changed_ = false;
};
