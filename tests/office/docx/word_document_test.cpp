/*
 * Builds documents from templates through the engine, saves them to a temporary folder and checks
 * the files with a separate reader. WriteSmallReport produces a cut-down report that several tests
 * share, and FormatResolver tells what its cells look like once defaults and styles are applied,
 * however few properties were written. Other tests cover merging, awkward texts, headers, refused
 * arguments and failed saves. Rows, columns and tables are numbered from 1 in the engine, while
 * the lists read back start at 0, so table row 6 is rows[5].
 */
#include "office/docx/word_document.h"

#include <gtest/gtest.h>

#include <fstream>

#include "office/docx/docx_read_back.h"
#include "office/docx/docx_resolved_format.h"
#include "office/package/office_error.h"
#include "office/package/package.h"
#include "office/xlsx/sheet_test_folder.h"
#include "spo_report/report_table.h"

namespace {
const std::string kReportTemplate = KVOTAR_REPORT_TEMPLATE;
const std::string kFormTemplate = KVOTAR_FORM_TEMPLATE;
// Column widths in points. The file stores twentieths of a point, so 30 is read back as 600 and
// 360 as 7200.
constexpr int kWidths[] = {30, 360, 45, 65};

// A report in small: title block, a table with the report's row kinds, signature block.
void WriteSmallReport(WordDocument& document, int rows) {
  // `rows` must be at least 3, because rows 2 and 3 are written whatever its value.
  WordSelection& selection = document.Selection();
  // The unit is a line, and the file counts hundredths of one: 0.01 is read back as beforeLines
  // and afterLines 1.
  selection.SetLineUnitAfter(0.01);
  selection.SetLineUnitBefore(0.01);
  // `breaks` is the number of paragraph ends typed after the text, so 2 leaves one empty paragraph
  // before the next title.
  const struct {
    const char* text;
    bool bold;
    int alignment;
    int breaks;
  } title[] = {{"Форма IV.6а", true, 0, 2}, {"ПЕРЕЧЕНЬ", true, 1, 1}};
  for (const auto& paragraph : title) {
    selection.SetFontName("Times New Roman");
    selection.SetFontSize(14);
    selection.SetBold(paragraph.bold);
    selection.SetAlignment(paragraph.alignment);
    selection.TypeText(paragraph.text);
    for (int i = 0; i < paragraph.breaks; ++i) selection.TypeParagraph();
  }
  // One before the end puts the table ahead of the final paragraph, which stays below it. The end
  // itself is refused, as EngineRefusesWhatItCannotWrite checks.
  document.AddTable(document.RangeEnd() - 1, rows, 4);
  WordTable& table = document.Table(1);
  table.AutoFormat(16, true);
  // Widths are set while each row still has its four cells; the merges that follow must add them
  // up.
  for (int column = 1; column <= 4; ++column) table.SetColumnWidth(column, kWidths[column - 1]);
  for (int column = 1; column <= 4; ++column)
    WriteReportCell(table, 1, column, "h", true, false, 1);
  // Arguments are the row, then the first and last column to join, here the whole row.
  table.Merge(2, 1, 4);
  WriteReportCell(table, 2, 1, "Группа", true, false, 1);
  WriteReportCell(table, 3, 1, "1.1", true, false, 1);
  table.Merge(3, 2, 4);
  // After the merge the joined cell is addressed by its first column, 2. The last three arguments
  // are bold, italic and alignment, where 0 is read back as left and 1 as centred.
  WriteReportCell(table, 3, 2, "Показатель", true, true, 0);
  // Record rows leave column 1 unwritten. The value is ten times the row number, so row 6 holds
  // "60" and a value in the wrong row is noticed.
  for (int row = 4; row <= rows; ++row) {
    WriteReportCell(table, row, 2, "Строка " + std::to_string(row), false, false, 0);
    WriteReportCell(table, row, 3, "чел.", false, false, 0);
    WriteReportCell(table, row, 4, std::to_string(row * 10), false, false, 0);
  }
  // Adds three paragraphs after the one left below the table. InsertAfter then writes into the
  // last of the four, so three empty ones separate the table from the signature.
  for (int i = 0; i < 3; ++i) document.InsertParagraphAfter();
  document.InsertAfter("Руководитель участника конкурса");
  document.InsertParagraphAfter();
  document.InsertAfter("МП");
}

// Skips anything that is not an element. The section properties are an element, so w:sectPr
// appears as the last entry.
std::vector<pugi::xml_node> BodyElements(DocxReadBack& back) {
  std::vector<pugi::xml_node> elements;
  for (pugi::xml_node child : back.Body().children()) {
    if (child.type() == pugi::node_element) elements.push_back(child);
  }
  return elements;
}

// Follows first children by name; when a step is missing the result is an empty node, which the
// callers test as "not written".
pugi::xml_node RunFormatOf(pugi::xml_node cell) {
  return cell.child("w:p").child("w:r").child("w:rPr");
}

class WordDocumentTest : public ::testing::Test {
 protected:
  // The name is the same at each call, so a second save within a test replaces the first file.
  std::string Saved(WordDocument& document) {
    const std::string path = folder.File("out.docx");
    document.SaveAs(path);
    return path;
  }
  SheetTestFolder folder;
};

TEST_F(WordDocumentTest, ReportTableKeepsRowsMergesWidthsAndFormats) {
  auto document = NewDocumentFromTemplate(kReportTemplate);
  WriteSmallReport(*document, 6);
  DocxReadBack back(Saved(*document));

  const pugi::xml_node table = back.Body().child("w:tbl");
  const std::vector<pugi::xml_node> rows = Children(table, "w:tr");
  // Stops the test on a wrong count, since the rows are indexed below.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_STREQ(table.child("w:tblPr").child("w:tblLayout").attribute("w:type").value(), "fixed");
  std::vector<int> grid;
  for (pugi::xml_node column : Children(table.child("w:tblGrid"), "w:gridCol")) {
    grid.push_back(column.attribute("w:w").as_int());
  }
  // 30, 360, 45 and 65 points times 20.
  EXPECT_EQ(grid, (std::vector<int>{600, 7200, 900, 1300}));
  for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
    EXPECT_STREQ(
        table.child("w:tblPr").child("w:tblBorders").child(side).attribute("w:val").value(),
        "single")
        << side;
  }

  // Every cell's width is the sum of the grid columns it covers.
  for (pugi::xml_node row : rows) {
    size_t gridColumn = 0;
    for (pugi::xml_node cell : Children(row, "w:tc")) {
      // A cell without w:gridSpan reads as 0 and is raised to 1, the one column it covers.
      const int span =
          std::max(1, cell.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int());
      int width = 0;
      // gridColumn carries on from cell to cell. In row 3 the spans are 1 and 3, giving widths of
      // 600 and 7200 + 900 + 1300 = 9400.
      for (int k = 0; k < span; ++k) width += grid[gridColumn++];
      EXPECT_EQ(cell.child("w:tcPr").child("w:tcW").attribute("w:w").as_int(), width);
    }
    // The spans of a row must use up the whole grid: 4 in row 2, 1 + 3 in row 3, 1 + 1 + 1 + 1 in
    // the others.
    EXPECT_EQ(gridColumn, 4u);
  }

  const std::vector<pugi::xml_node> heading = Children(rows[1], "w:tc");
  ASSERT_EQ(heading.size(), 1u);
  EXPECT_EQ(heading[0].child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(), 4);
  EXPECT_EQ(TextOf(heading[0]), "Группа");
  const std::vector<pugi::xml_node> title = Children(rows[2], "w:tc");
  ASSERT_EQ(title.size(), 2u);
  EXPECT_EQ(TextOf(title[0]), "1.1");
  EXPECT_EQ(TextOf(title[1]), "Показатель");
  EXPECT_EQ(title[1].child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(), 3);
  const std::vector<pugi::xml_node> record = Children(rows[5], "w:tc");
  ASSERT_EQ(record.size(), 4u);
  // The cell that was never written must still be there, or the later texts would shift to the
  // left.
  EXPECT_EQ(TextOf(record[0]), "");
  EXPECT_EQ(TextOf(record[1]), "Строка 6");
  EXPECT_EQ(TextOf(record[2]), "чел.");
  EXPECT_EQ(TextOf(record[3]), "60");

  const FormatResolver formats(back);
  const ResolvedFormat italicTitle = formats.Cell(title[1]);
  EXPECT_EQ(italicTitle.fontAscii, "Times New Roman");
  EXPECT_EQ(italicTitle.fontHAnsi, "Times New Roman");
  EXPECT_TRUE(italicTitle.bold);
  EXPECT_TRUE(italicTitle.italic);
  // Sizes are stored in half-points, so 20 means 10 points.
  EXPECT_EQ(italicTitle.halfPoints, 20);
  EXPECT_EQ(italicTitle.colour, "000000");
  EXPECT_EQ(italicTitle.alignment, "left");
  EXPECT_EQ(formats.Cell(title[0]).alignment, "center");
  EXPECT_EQ(formats.Cell(title[0]).direction, "lrTb");
  EXPECT_FALSE(formats.Cell(record[1]).bold);
  EXPECT_FALSE(RunFormatOf(record[1]).child("w:i"));  // italic False is never put
}

// A cell writes only what the template's defaults do not give it already, and its paragraph
// mark carries the format only where there is no text; a template with other defaults and a
// table style that formats cells gets every property written.
TEST_F(WordDocumentTest, CellsWriteOnlyWhatDiffersFromTheTemplatesDefaults) {
  // Fonts, bold, colour, alignment and text direction all differ from what a report cell needs, so
  // each must be overridden in the cell. The size of 20 half-points equals the cell's own.
  const std::string otherDefaults =
      "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
      "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" "
      "w:cs=\"Arial\"/><w:b/><w:bCs/><w:sz w:val=\"20\"/><w:szCs w:val=\"20\"/></w:rPr>"
      "</w:rPrDefault><w:pPrDefault><w:pPr><w:jc w:val=\"center\"/></w:pPr></w:pPrDefault>"
      "</w:docDefaults><w:style w:type=\"table\" w:default=\"1\" w:styleId=\"T\">"
      "<w:rPr><w:color w:val=\"FF0000\"/></w:rPr><w:tcPr><w:textDirection "
      "w:val=\"tbRl\"/></w:tcPr></w:style>"
      "</w:styles>";
  std::vector<PackagePart> parts = ReadPackage(kReportTemplate);
  // The part has to exist in the template, as the result of FindPart is used directly. The
  // remaining parts are copied unchanged into the new template.
  FindPart(parts, "word/styles.xml")->data = otherDefaults;
  const std::string otherTemplate = folder.File("other.docx");
  WritePackage(otherTemplate, parts);

  // `lean` says whether the defaults already give the cell its format, in which case the
  // properties must be absent from the cell.
  const struct {
    std::string templatePath;
    bool lean;
  } cases[] = {{kReportTemplate, true}, {otherTemplate, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.templatePath);
    auto document = NewDocumentFromTemplate(c.templatePath);
    WriteSmallReport(*document, 6);
    // Empties the last cell of the last row, so that the same row offers one cell with text and
    // one without.
    WriteReportCell(document->Table(1), 6, 4, "", false, false, 0);
    DocxReadBack back(Saved(*document));
    const FormatResolver formats(back);
    const std::vector<pugi::xml_node> record =
        Children(Children(back.Body().child("w:tbl"), "w:tr")[5], "w:tc");
    for (const pugi::xml_node cell : {record[1], record[3]}) {
      const ResolvedFormat format = formats.Cell(cell);
      // The outcome must be the same for both templates and both cells, while the checks below
      // show that it is reached by different properties.
      EXPECT_EQ(format.Describe(),
                "fonts Times New Roman/Times New Roman/Times New Roman size 20/20 bold 0/0 italic "
                "0/0 colour 000000 align left direction lrTb");
    }
    const pugi::xml_node paragraph = record[1].child("w:p");
    // An absent element converts to false, so the left side reads "not written". It must be true
    // for the report template and false for the other one.
    EXPECT_EQ(!RunFormatOf(record[1]).child("w:rFonts"), c.lean);
    EXPECT_EQ(!RunFormatOf(record[1]).child("w:b"), c.lean);
    EXPECT_EQ(!paragraph.child("w:pPr").child("w:jc"), c.lean);
    EXPECT_EQ(!record[1].child("w:tcPr").child("w:textDirection"), c.lean);
    EXPECT_FALSE(paragraph.child("w:pPr").child("w:rPr"));  // the text carries the format
    EXPECT_TRUE(record[3].child("w:p").child("w:pPr").child("w:rPr"));  // no text: the mark
  }
}

TEST_F(WordDocumentTest, TitleBlockComesFirstTableBeforeTheFinalParagraphSignatureAfter) {
  auto document = NewDocumentFromTemplate(kReportTemplate);
  WriteSmallReport(*document, 4);
  DocxReadBack back(Saved(*document));

  const std::vector<pugi::xml_node> body = BodyElements(back);
  std::vector<std::string> shape;
  for (pugi::xml_node element : body) {
    const std::string name = element.name();
    // Turns the body into a list of words and texts, so one comparison covers both order and
    // content. A table is noted as "table" without its texts.
    shape.push_back(name == "w:tbl" ? "table" : name == "w:p" ? TextOf(element) : name);
  }
  // Typed: title, 2 breaks, ПЕРЕЧЕНЬ, 1 break; the table before the final paragraph; then
  // three paragraphs and the texts appended after everything.
  const std::vector<std::string> expected = {
      "Форма IV.6а", "",        "ПЕРЕЧЕНЬ", "table", "", "", "", "Руководитель участника конкурса",
      "МП",          "w:sectPr"};
  EXPECT_EQ(shape, expected);
  // The comparison above does not stop the test, but body[0] and body[2] below need the elements
  // to exist.
  ASSERT_EQ(body.size(), expected.size());

  const pugi::xml_node first = body[0].child("w:pPr");
  EXPECT_EQ(first.child("w:spacing").attribute("w:beforeLines").as_int(), 1);
  EXPECT_EQ(first.child("w:spacing").attribute("w:afterLines").as_int(), 1);
  const ResolvedFormat title = FormatResolver(back).Paragraph(body[0]);
  EXPECT_EQ(title.alignment, "left");
  // The title was typed at 14 points, which is 28 half-points.
  EXPECT_EQ(title.halfPoints, 28);
  EXPECT_TRUE(title.bold);
  EXPECT_EQ(title.fontAscii, "Times New Roman");
  // The typed paragraphs keep the spacing; ПЕРЕЧЕНЬ is centred.
  EXPECT_EQ(body[2].child("w:pPr").child("w:spacing").attribute("w:afterLines").as_int(), 1);
  EXPECT_STREQ(body[2].child("w:pPr").child("w:jc").attribute("w:val").value(), "center");

  // The template's page stays as it was.
  const pugi::xml_node section = back.Body().child("w:sectPr");
  // Page size in twentieths of a point, as the template has it; nothing in WriteSmallReport sets
  // it.
  EXPECT_EQ(section.child("w:pgSz").attribute("w:w").as_int(), 11906);
  EXPECT_EQ(section.child("w:pgSz").attribute("w:h").as_int(), 16838);
}

TEST_F(WordDocumentTest, MergedCellKeepsTheFirstCellsColumnNumber) {
  auto document = NewDocumentFromTemplate(kReportTemplate);
  WordTable& table = document->AddTable(document->RangeEnd() - 1, 2, 4);
  // Leaves row 1 with two cells, addressed as columns 1 and 2. Columns 3 and 4 are swallowed, so
  // asking for 3 must throw.
  table.Merge(1, 2, 4);
  table.Cell(1, 2).SetText("merged");
  table.Cell(1, 1).SetText("first");
  EXPECT_THROW(table.Cell(1, 3), OfficeError);
  // Row 2 is not touched by the merge in row 1 and still has a column 3.
  table.Cell(2, 3).SetText("unmerged row");
  table.Cell(2, 1).SetText("left");
  table.Cell(2, 2).SetText("right");
  table.Merge(2, 1, 2);  // the texts of merged cells stay, one per line
  // One row past the end, and then column 0, as numbering starts at 1.
  EXPECT_THROW(table.Cell(3, 1), OfficeError);
  EXPECT_THROW(table.Cell(1, 0), OfficeError);
  EXPECT_EQ(table.RowCount(), 2);
  DocxReadBack back(Saved(*document));

  const std::vector<pugi::xml_node> rows = Children(back.Body().child("w:tbl"), "w:tr");
  const std::vector<pugi::xml_node> merged = Children(rows[0], "w:tc");
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(TextOf(merged[0]), "first");
  EXPECT_EQ(TextOf(merged[1]), "merged");
  const std::vector<pugi::xml_node> second = Children(rows[1], "w:tc");
  // Columns 1 and 2 became one cell, with 3 and 4 left as they were.
  ASSERT_EQ(second.size(), 3u);
  // The two texts are on separate lines, but TextOf skips the break and joins them, so the break
  // is looked for separately.
  EXPECT_EQ(TextOf(second[0]), "leftright");
  EXPECT_TRUE(second[0].select_node(".//w:br"));
  EXPECT_EQ(TextOf(second[1]), "unmerged row");
}

TEST_F(WordDocumentTest, TextsSurviveAsWritten) {
  // Markup characters, quotes, outer spaces, a lone space, Cyrillic, text that already looks
  // escaped, and a character that takes four bytes in UTF-8. Escaping too little would break the
  // XML, and escaping twice would change the text.
  const std::vector<std::string> texts = {"a < b & c > d \"q\" 'x'",
                                          "  leading and trailing  ",
                                          " ",
                                          "Ёж «ёлка» — № 5",
                                          "]]> &amp; <w:t>",
                                          "50 %",
                                          "𝄞 music"};
  auto document = NewDocumentFromTemplate(kReportTemplate);
  WordTable& table =
      document->AddTable(document->RangeEnd() - 1, static_cast<int>(texts.size()), 1);
  // One text per row in a table of a single column, so row i + 1 holds texts[i].
  for (size_t i = 0; i < texts.size(); ++i) {
    table.Cell(static_cast<int>(i) + 1, 1).SetText(texts[i]);
  }
  // Sends the text with outer spaces through a body paragraph, and the one with markup characters
  // through the header, as these are written by other calls than cells.
  document->InsertAfter(texts[1]);
  document->SetPrimaryHeaderText(texts[0]);
  DocxReadBack back(Saved(*document));

  const std::vector<pugi::xml_node> rows = Children(back.Body().child("w:tbl"), "w:tr");
  ASSERT_EQ(rows.size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(TextOf(rows[i]), texts[i]) << i;
  EXPECT_EQ(TextOf(back.Body().child("w:tbl").next_sibling("w:p")), texts[1]);
  EXPECT_EQ(back.PrimaryHeaderText(), texts[0]);
}

TEST_F(WordDocumentTest, ControlCharactersAndBrokenUtf8StillGiveWellFormedXml) {
  auto document = NewDocumentFromTemplate(kReportTemplate);
  WordTable& table = document->AddTable(document->RangeEnd() - 1, 3, 1);
  // The null is added as a single character to a std::string; inside the literal it would end the
  // text early.
  table.Cell(1, 1).SetText(std::string("bell\x07 nul") + '\0' + "end");
  // 0xC3 opens a two-byte sequence but a space follows it, and 0xFF cannot occur in UTF-8 at all.
  table.Cell(2, 1).SetText("bad \xC3 byte \xFF");
  table.Cell(3, 1).SetText("one\ttwo\nthree");
  DocxReadBack back(Saved(*document));  // throws when not well-formed

  const std::vector<pugi::xml_node> rows = Children(back.Body().child("w:tbl"), "w:tr");
  // The bell and the null have no place in XML 1.0 and are dropped, while the space between them
  // stays.
  EXPECT_EQ(TextOf(rows[0]), "bell nulend");
  // Each bad byte becomes one U+FFFD, whose UTF-8 form is EF BF BD, and the text around it is
  // kept.
  EXPECT_EQ(TextOf(rows[1]), "bad \xEF\xBF\xBD byte \xEF\xBF\xBD");
  const pugi::xml_node run = rows[2].select_node(".//w:r").node();
  // Tab and newline become elements between the pieces of text, which is why the joined text below
  // has nothing in their place.
  EXPECT_TRUE(run.child("w:tab"));
  EXPECT_TRUE(run.child("w:br"));
  EXPECT_EQ(TextOf(rows[2]), "onetwothree");
}

// Tries a header that ends in a space, which must not be trimmed, and one with a name after it.
// Each starts from a new document, so the second does not build on the first.
TEST_F(WordDocumentTest, HeaderReplacesTheTemplatesPrimaryHeader) {
  for (const std::string& text : {std::string("КЦП-СПО(ВО) 2019/2020 - "),
                                  std::string("КЦП-СПО(ВО) 2019/2020 - ГБПОУ «Колледж»")}) {
    auto document = NewDocumentFromTemplate(kReportTemplate);
    document->SetPrimaryHeaderText(text);
    EXPECT_EQ(document->PrimaryHeaderText(), text);
    DocxReadBack back(Saved(*document));
    // The template's own header part is filled again; no second part takes over the reference.
    EXPECT_EQ(back.PrimaryHeaderPart(), "word/header1.xml");
    EXPECT_EQ(back.PrimaryHeaderText(), text);
    // A single paragraph shows that the old header content was replaced and not added to.
    EXPECT_EQ(Children(back.Xml("word/header1.xml").child("w:hdr"), "w:p").size(), 1u);
  }
}

// A minimal package without any header, as another word processor may write it.
std::vector<PackagePart> PackageWithoutHeader() {
  const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  return {
      {"[Content_Types].xml",
       declaration +
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" "
           "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
           "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
      {"_rels/.rels",
       declaration +
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
           "2006/relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
      {"word/document.xml",
       declaration +
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
           "<w:body><w:p><w:r><w:t>Template text</w:t></w:r></w:p>"
           "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr></w:body></w:document>"},
  };
}

// With no header to reuse, the engine has to create the part, its relationship, its content type
// and the reference in the section. The reading below follows that chain, so a missing link gives
// an empty part name or text.
TEST_F(WordDocumentTest, HeaderIsCreatedWhenTheTemplateHasNone) {
  const std::string templatePath = folder.File("bare.docx");
  WritePackage(templatePath, PackageWithoutHeader());
  auto document = NewDocumentFromTemplate(templatePath);
  EXPECT_EQ(document->PrimaryHeaderText(), "");
  document->SetPrimaryHeaderText("Заголовок ");
  DocxReadBack back(Saved(*document));

  const std::string part = back.PrimaryHeaderPart();
  ASSERT_FALSE(part.empty());
  EXPECT_EQ(back.PrimaryHeaderText(), "Заголовок ");
  // Content types name a part with a leading slash, which its name in the package does not have:
  // "/word/…" here, "word/…" there.
  const pugi::xml_node type =
      back.Xml("[Content_Types].xml")
          .child("Types")
          .find_child_by_attribute("Override", "PartName", ("/" + part).c_str());
  EXPECT_STREQ(type.attribute("ContentType").value(),
               "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml");
  // The new header's text must not end up in the body.
  EXPECT_EQ(TextOf(back.Body()), "Template text");
  // The reference stands first in the section properties, as the schema orders them.
  EXPECT_STREQ(back.Body().child("w:sectPr").first_child().name(), "w:headerReference");
}

TEST_F(WordDocumentTest, TemplateContentAndOtherPartsStay) {
  // Can be const because it serves just Part and PartNames. Body parses on demand and changes the
  // reader, hence the second one below.
  const DocxReadBack original(kFormTemplate);
  auto document = NewDocumentFromTemplate(kFormTemplate);
  document->SetPrimaryHeaderText("header");
  DocxReadBack back(Saved(*document));

  // Same names in the same order, so setting the header neither adds nor loses a part of this
  // template.
  EXPECT_EQ(back.PartNames(), original.PartNames());
  for (const char* part : {"word/styles.xml", "word/settings.xml"}) {
    // Compares raw bytes, so even rewriting the same XML in another layout would fail.
    EXPECT_EQ(*back.Part(part), *original.Part(part)) << part;
  }
  DocxReadBack reread(kFormTemplate);
  EXPECT_EQ(TextOf(back.Body()), TextOf(reread.Body()));
  EXPECT_EQ(Children(back.Body(), "w:tbl").size(), 1u);
}

TEST_F(WordDocumentTest, TemplatesThatAreNotWordDocumentsNameTheFile) {
  // Three failures: a file that is not a zip package, a zip without a document inside, and a path
  // with no file. In each the error text has to contain the path.
  const std::string legacy = folder.File("Pril.doc");
  std::ofstream(legacy, std::ios::binary)
      << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) << std::string(1024, '\0');
  const std::string otherZip = folder.File("other.doc");
  WritePackage(otherZip, {{"content.txt", "not a document"}});
  for (const std::string& path : {legacy, otherZip, folder.File("missing.doc")}) {
    try {
      NewDocumentFromTemplate(path);
      // Reached when no exception was thrown, which would otherwise pass unnoticed.
      ADD_FAILURE() << path;
    } catch (const OfficeError& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
}

TEST_F(WordDocumentTest, EngineRefusesWhatItCannotWrite) {
  auto document = NewDocumentFromTemplate(kReportTemplate);
  // The position after the final paragraph is refused, so a document keeps a paragraph below its
  // table.
  EXPECT_THROW(document->AddTable(document->RangeEnd(), 2, 2), OfficeError);
  EXPECT_THROW(document->Table(1), OfficeError);
  WordTable& table = document->AddTable(document->RangeEnd() - 1, 2, 2);
  // Compares addresses: the reference from AddTable and the one from Table(1) are the same object,
  // not copies.
  EXPECT_EQ(&document->Table(1), &table);
  // Each call below has one argument outside what the engine supports: a table format of 3, column
  // 3 of 2, colour 6 and alignment 3. They must throw instead of writing something else.
  EXPECT_THROW(table.AutoFormat(3, true), OfficeError);
  EXPECT_THROW(table.SetColumnWidth(3, 10), OfficeError);
  EXPECT_THROW(table.Cell(1, 1).SetColorIndex(6), OfficeError);
  EXPECT_THROW(table.Cell(1, 1).SetAlignment(3), OfficeError);
}

TEST_F(WordDocumentTest, SavingWritesOnlyTheTargetAndAFailedSaveLeavesNothing) {
  auto document = NewDocumentFromTemplate(kReportTemplate);
  WriteSmallReport(*document, 5);
  // Saves one document three times. Saving must leave it unchanged, so the first name, written
  // twice, and the second hold the same bytes of document.xml.
  document->SaveAs(folder.File("one.docx"));
  document->SaveAs(folder.File("one.docx"));  // replaces
  document->SaveAs(folder.File("two.docx"));
  // The full listing also shows that no temporary file is left beside the targets.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"one.docx", "two.docx"}));
  EXPECT_EQ(*DocxReadBack(folder.File("one.docx")).Part("word/document.xml"),
            *DocxReadBack(folder.File("two.docx")).Part("word/document.xml"));

  // A folder that bears the target's name makes the save fail at a path that exists, whereas the
  // next one fails because the parent folder does not.
  std::filesystem::create_directory(folder.File("taken"));
  EXPECT_THROW(document->SaveAs(folder.File("taken")), OfficeError);
  EXPECT_THROW(document->SaveAs(folder.File("no-such-folder/x.docx")), OfficeError);
  // After both failures the folder has gained nothing but the directory made by the test.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"one.docx", "taken", "two.docx"}));
}
}  // namespace
