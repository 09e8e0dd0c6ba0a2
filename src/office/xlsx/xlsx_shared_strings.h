#pragma once

#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <vector>

// The workbook's shared string table: the template's items stay as they are, the texts the
// engine writes are added after them, each once.
class XlsxSharedStrings {
 public:
  // An empty `xml` means the package has no table yet.
  XlsxSharedStrings(const std::string& xml, const std::string& path);
  XlsxSharedStrings(const XlsxSharedStrings&) = delete;
  XlsxSharedStrings& operator=(const XlsxSharedStrings&) = delete;

  int Index(const std::string& text);
  bool Changed() const { return !added_.empty(); }
  std::string Xml() const;

 private:
  pugi::xml_document document_;
  int existing_ = 0;
  std::unordered_map<std::string, int> indexes_;
  std::vector<const std::string*> added_;  // keys of indexes_, in index order
};
