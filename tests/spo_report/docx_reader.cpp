#include "docx_reader.h"

#include <zip.h>

#include <memory>
#include <pugixml.hpp>
#include <stdexcept>

namespace {
std::string ReadEntry(zip_t* archive, const std::string& name) {
  zip_stat_t stat;
  if (zip_stat(archive, name.c_str(), 0, &stat) != 0) return {};
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive, name.c_str(), 0),
                                                         zip_fclose);
  if (!file) throw std::runtime_error("cannot open " + name);
  std::string data(stat.size, '\0');
  if (zip_fread(file.get(), data.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
    throw std::runtime_error("cannot read " + name);
  return data;
}

void Parse(pugi::xml_document& xml, const std::string& data) {
  if (!xml.load_buffer(data.data(), data.size(), pugi::parse_default | pugi::parse_ws_pcdata))
    throw std::runtime_error("not XML");
}

bool On(pugi::xml_node property) {
  if (!property) return false;
  const std::string value = property.attribute("w:val").value();
  return value != "0" && value != "false" && value != "off";
}

std::string Text(pugi::xml_node node) {
  std::string text;
  for (pugi::xpath_node t : node.select_nodes(".//w:t")) text += t.node().text().get();
  return text;
}

// Text and format of a sequence of paragraphs, taken from the first run that has properties.
DocxParagraph ReadParagraphs(pugi::xml_node container, const char* paragraphPath) {
  DocxParagraph paragraph;
  bool first = true;
  for (pugi::xpath_node p : container.select_nodes(paragraphPath)) {
    if (!first) paragraph.text += "\n";
    first = false;
    paragraph.text += Text(p.node());
    if (paragraph.alignment.empty())
      paragraph.alignment = p.node().child("w:pPr").child("w:jc").attribute("w:val").value();
  }
  pugi::xml_node run = container.select_node(".//w:r").node();
  pugi::xml_node properties = run.child("w:rPr");
  paragraph.bold = On(properties.child("w:b"));
  paragraph.italic = On(properties.child("w:i"));
  paragraph.font = properties.child("w:rFonts").attribute("w:ascii").value();
  paragraph.halfPoints = properties.child("w:sz").attribute("w:val").as_int();
  return paragraph;
}

std::string HeaderText(zip_t* archive, pugi::xml_node body) {
  pugi::xml_node reference =
      body.select_node("w:sectPr/w:headerReference[@w:type='default']").node();
  if (!reference) return {};
  const std::string id = reference.attribute("r:id").value();
  pugi::xml_document rels;
  Parse(rels, ReadEntry(archive, "word/_rels/document.xml.rels"));
  for (pugi::xml_node rel : rels.child("Relationships").children("Relationship")) {
    if (id != rel.attribute("Id").value()) continue;
    pugi::xml_document header;
    Parse(header, ReadEntry(archive, std::string("word/") + rel.attribute("Target").value()));
    return Text(header);
  }
  return {};
}
}  // namespace

DocxDocument ReadDocx(const std::string& path) {
  int error = 0;
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(path.c_str(), ZIP_RDONLY, &error),
                                                   zip_discard);
  if (!archive) throw std::runtime_error("not a package: " + path);
  pugi::xml_document xml;
  Parse(xml, ReadEntry(archive.get(), "word/document.xml"));
  pugi::xml_node body = xml.child("w:document").child("w:body");

  DocxDocument document;
  document.headerText = HeaderText(archive.get(), body);
  for (pugi::xml_node node : body.children()) {
    const std::string name = node.name();
    if (name == "w:tbl") {
      if (document.tableCount++ > 0) continue;
      for (pugi::xml_node column : node.child("w:tblGrid").children("w:gridCol"))
        document.gridTwips.push_back(column.attribute("w:w").as_int());
      for (pugi::xml_node tr : node.children("w:tr")) {
        std::vector<DocxCell>& row = document.rows.emplace_back();
        for (pugi::xml_node tc : tr.children("w:tc")) {
          DocxCell cell;
          cell.content = ReadParagraphs(tc, "w:p");
          pugi::xml_node span = tc.child("w:tcPr").child("w:gridSpan");
          if (span) cell.span = span.attribute("w:val").as_int();
          row.push_back(cell);
        }
      }
    } else if (name == "w:p") {
      (document.tableCount == 0 ? document.beforeTable : document.afterTable)
          .push_back(ReadParagraphs(node, "."));
    }
  }
  return document;
}

size_t CharacterCount(const std::string& utf8) {
  size_t count = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

std::vector<DocxParagraph> NonEmpty(const std::vector<DocxParagraph>& paragraphs) {
  std::vector<DocxParagraph> texts;
  for (const DocxParagraph& p : paragraphs)
    if (!p.text.empty()) texts.push_back(p);
  return texts;
}
