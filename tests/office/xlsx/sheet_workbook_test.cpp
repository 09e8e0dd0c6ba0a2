/*
 * Opens a template with SheetWorkbook, writes cells by row and column, saves into a temporary
 * folder and checks the resulting archive through XlsxReadBack instead of asking the writer. The
 * checks cover when typed text becomes a number or a shared string, what the text format "@"
 * changes, which template parts survive a save, and what failures leave on disk.
 * RicherTemplateParts extends the plain template for the test of preserved parts, and SavedWith
 * shortens tests that need one fill and one save. Calls count rows and columns from 1, so row 3,
 * column 9 is read back as "I3".
 */
#include "office/xlsx/sheet_workbook.h"

#include <gtest/gtest.h>

#include <fstream>

#include "office/package/office_error.h"
#include "office/package/package.h"
#include "office/xlsx/sheet_test_folder.h"
#include "office/xlsx/xlsx_read_back.h"

namespace {
const std::string kTemplate = KVOTAR_SHEET_TEMPLATE;

// Replaces the first occurrence only. When `from` is absent it records a test failure and returns
// the text unchanged, so a template that no longer holds the expected fragment is reported here
// and not as a puzzling mismatch later.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The built template with what real templates carry besides: column widths, heading cells
// (one of them a shared string), a second sheet, a text cell format and a shared string table.
std::vector<PackagePart> RicherTemplateParts() {
  // The edits below depend on each other: the style index, the relationship ids and the shared
  // string index used in one part must match what is added to another.
  std::vector<PackagePart> parts = ReadPackage(kTemplate);
  for (PackagePart& part : parts) {
    if (part.name == "xl/worksheets/sheet1.xml") {
      // B1 uses style 1, the zero-based index of the format added to styles.xml below, and C1
      // points at entry 0 of the shared string table. The spans attribute is there on purpose: the
      // saved row is expected without it, but with its height.
      part.data =
          Replaced(part.data, "<sheetData/>",
                   "<cols><col min=\"1\" max=\"1\" width=\"42.5\" customWidth=\"1\"/></cols>"
                   "<sheetData><row r=\"1\" ht=\"30\" customHeight=\"1\" spans=\"1:2\">"
                   "<c r=\"B1\" s=\"1\"><v>7</v></c><c r=\"C1\" t=\"s\"><v>0</v></c></row>"
                   "</sheetData>");
    } else if (part.name == "xl/styles.xml") {
      // The pattern includes the count, so count and list change together from 1 to 2. The added
      // entry has number format 49, the built-in text format "@", which lets a later
      // SetNumberFormat find it already present.
      part.data =
          Replaced(part.data,
                   "count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
                   "borderId=\"0\" xfId=\"0\"/></cellXfs>",
                   "count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
                   "borderId=\"0\" xfId=\"0\"/><xf numFmtId=\"49\" fontId=\"0\" fillId=\"0\" "
                   "borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs>");
    } else if (part.name == "xl/workbook.xml") {
      // rId3 has to be the id of the worksheet relationship added in the next branch, or the
      // second sheet would lead nowhere.
      part.data = Replaced(part.data, "</sheets>",
                           "<sheet name=\"Справка\" sheetId=\"2\" r:id=\"rId3\"/></sheets>");
    } else if (part.name == "xl/_rels/workbook.xml.rels") {
      part.data = Replaced(part.data, "</Relationships>",
                           "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/"
                           "officeDocument/2006/relationships/worksheet\" "
                           "Target=\"worksheets/sheet2.xml\"/><Relationship Id=\"rId4\" "
                           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                           "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                           "</Relationships>");
    } else if (part.name == "[Content_Types].xml") {
      // Every part of a package needs a content type; these two overrides declare the parts
      // appended after the loop.
      part.data =
          Replaced(part.data, "</Types>",
                   "<Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"application/"
                   "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
                   "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/"
                   "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
                   "</Types>");
    }
  }
  // This sheet is never written to, so its bytes must come back unchanged. Its text is inline and
  // does not depend on the shared table.
  parts.push_back({"xl/worksheets/sheet2.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><worksheet "
                   "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                   "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>справка</t></is></c></row>"
                   "</sheetData></worksheet>"});
  parts.push_back(
      {"xl/sharedStrings.xml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><sst "
       "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"1\" "
       "uniqueCount=\"1\"><si><t>Шапка</t></si></sst>"});
  return parts;
}

// `fill` is a plain function pointer, so only lambdas without captures fit. The file is read back
// while the workbook is still alive, which means SaveAs itself must have completed the file, not
// the destructor.
XlsxReadBack SavedWith(const SheetTestFolder& folder, void (*fill)(SheetWorkbook&)) {
  SheetWorkbook workbook(kTemplate);
  fill(workbook);
  workbook.SaveAs(folder.File("out.qrx"));
  return XlsxReadBack(folder.File("out.qrx"));
}

struct ValueCase {
  std::string typed;
  bool number;
  std::string stored;  // the number in the file, or the text
};

class ValueWithoutFormat : public testing::TestWithParam<ValueCase> {};

// Writes to row 3, column 9, which is I3, without setting a number format. An empty type attribute
// means a number and "s" a shared string; in both outcomes the cell must carry neither the text
// format nor a formula.
TEST_P(ValueWithoutFormat, IsNumberOnlyForARussianDecimalWithoutLeadingZero) {
  const ValueCase& c = GetParam();
  SheetTestFolder folder;
  SheetWorkbook workbook(kTemplate);
  workbook.SetValue(3, 9, c.typed);
  workbook.SaveAs(folder.File("out.qrx"));

  const XlsxReadBack saved(folder.File("out.qrx"));
  const XlsxReadBack::Cell* cell = saved.Find("I3");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->type, c.number ? "" : "s");
  EXPECT_EQ(cell->text, c.stored);
  EXPECT_FALSE(cell->textFormat);
  EXPECT_FALSE(cell->hasFormula);
}

// Digits with an optional comma and digits after it make a number, and the comma is stored as a
// point: "12,5" becomes 12.5 and ",5" becomes 0.5. One zero before the comma is accepted, as in
// "0,25", but "007" and "00,5" stay text so that their zeros are not lost. A point, a space, a
// sign, an exponent or a trailing comma also keeps the input as text, and "=1+1" does not turn
// into a formula.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueWithoutFormat,
    testing::Values(ValueCase{"12", true, "12"}, ValueCase{"12,5", true, "12.5"},
                    ValueCase{",5", true, "0.5"}, ValueCase{"0,25", true, "0.25"},
                    ValueCase{"0", true, "0"}, ValueCase{"100500", true, "100500"},
                    ValueCase{"007", false, "007"}, ValueCase{"00,5", false, "00,5"},
                    ValueCase{"1,,2", false, "1,,2"}, ValueCase{"12,", false, "12,"},
                    ValueCase{",", false, ","}, ValueCase{"1.5", false, "1.5"},
                    ValueCase{"1 000", false, "1 000"}, ValueCase{" 12", false, " 12"},
                    ValueCase{"-5", false, "-5"}, ValueCase{"1e5", false, "1e5"},
                    ValueCase{"abc", false, "abc"}, ValueCase{"=1+1", false, "=1+1"}));

TEST(SheetWorkbook, TextFormatKeepsTheTextExactly) {
  // Each text is one that a careless writer would alter: "12" and "12,5" would become numbers
  // without the format, XML parsers turn a raw CR LF into LF, and XML 1.0 forbids the character
  // 0x07. The literal "_x0041_" must itself be escaped, or a reader would show "A".
  const std::vector<std::string> texts = {"12",
                                          "007",
                                          "12,5",
                                          "=1+1",
                                          "2.1",
                                          "ООО «Ромашка» & <сыновья>",
                                          "  два пробела  ",
                                          "строка\r\nвторая",
                                          "\tтаб",
                                          "звонок\x07",
                                          "_x0041_ буквально"};
  SheetTestFolder folder;
  SheetWorkbook workbook(kTemplate);
  for (size_t i = 0; i < texts.size(); ++i) {
    // The index counts from 0 and rows from 1, so texts[0] goes to A1 and is looked up as "A1"
    // again below.
    workbook.SetNumberFormat(static_cast<int>(i) + 1, 1, "@");
    workbook.SetValue(static_cast<int>(i) + 1, 1, texts[i]);
  }
  workbook.SaveAs(folder.File("out.qrx"));

  const XlsxReadBack saved(folder.File("out.qrx"));
  for (size_t i = 0; i < texts.size(); ++i) {
    const XlsxReadBack::Cell* cell = saved.Find("A" + std::to_string(i + 1));
    ASSERT_NE(cell, nullptr) << texts[i];
    EXPECT_EQ(cell->type, "s") << texts[i];
    EXPECT_EQ(cell->text, texts[i]);
    EXPECT_TRUE(cell->textFormat) << texts[i];
  }
}

TEST(SheetWorkbook, BytesThatAreNotUtf8BecomeReplacementCharactersAsInDocuments) {
  struct Case {
    std::string stored, exported;
  };
  // A byte that cannot start or continue a valid sequence becomes one U+FFFD, written EF BF BD.
  // The encoded surrogate ED A0 80 therefore gives three of them, the overlong C0 AF gives two,
  // and the lone lead byte D0 at the end of the text gives one. Valid text around the bad bytes
  // stays as it is.
  const std::vector<Case> cases = {
      {"bad \xC3 byte \xFF", "bad \xEF\xBF\xBD byte \xEF\xBF\xBD"},
      {"cut \xD0", "cut \xEF\xBF\xBD"},
      {"\xED\xA0\x80 surrogate", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD surrogate"},
      {"Иванов \xC0\xAF", "Иванов \xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  SheetTestFolder folder;
  SheetWorkbook workbook(kTemplate);
  for (size_t i = 0; i < cases.size(); ++i) {
    workbook.SetNumberFormat(static_cast<int>(i) + 1, 1, "@");
    workbook.SetValue(static_cast<int>(i) + 1, 1, cases[i].stored);
  }
  workbook.SaveAs(folder.File("out.qrx"));

  const XlsxReadBack saved(folder.File("out.qrx"));
  for (size_t i = 0; i < cases.size(); ++i) {
    const XlsxReadBack::Cell* cell = saved.Find("A" + std::to_string(i + 1));
    ASSERT_NE(cell, nullptr) << cases[i].stored;
    EXPECT_EQ(cell->text, cases[i].exported);
  }
}

TEST(SheetWorkbook, TextFormatIsOneAddedCellFormatWhenTheTemplateHasNone) {
  SheetTestFolder folder;
  // Three cells ask for "@" and must share one format, while column 2 asks for none and keeps the
  // default.
  const XlsxReadBack saved = SavedWith(folder, [](SheetWorkbook& workbook) {
    for (int row = 1; row <= 3; ++row) {
      workbook.SetNumberFormat(row, 1, "@");
      workbook.SetValue(row, 1, "x");
      workbook.SetValue(row, 2, "1");
    }
  });
  const pugi::xml_node xfs = saved.CellXfs();
  // The template's single format plus one added makes 2. The elements and the count attribute are
  // checked separately, since either could be wrong without the other.
  ASSERT_EQ(std::distance(xfs.children("xf").begin(), xfs.children("xf").end()), 2);
  EXPECT_EQ(xfs.attribute("count").as_int(), 2);
  const pugi::xml_node text = xfs.last_child();
  EXPECT_STREQ(text.attribute("numFmtId").value(), "49");
  EXPECT_STREQ(text.attribute("applyNumberFormat").value(), "1");
  EXPECT_STREQ(text.attribute("fontId").value(), "0");
  EXPECT_FALSE(saved.Find("B2")->textFormat);
}

TEST(SheetWorkbook, FormatWithoutValueLeavesAnEmptyFormattedCell) {
  SheetTestFolder folder;
  const XlsxReadBack saved = SavedWith(folder, [](SheetWorkbook& workbook) {
    workbook.SetNumberFormat(1, 1, "@");
    // An empty value does not remove the cell, because A1 still has a format to carry. B1 has
    // neither format nor value, so it is not written at all and Find returns null.
    workbook.SetValue(1, 1, "");
    workbook.SetValue(1, 2, "");
  });
  ASSERT_NE(saved.Find("A1"), nullptr);
  EXPECT_TRUE(saved.Find("A1")->textFormat);
  EXPECT_EQ(saved.Find("A1")->text, "");
  EXPECT_EQ(saved.Find("B1"), nullptr);
}

TEST(SheetWorkbook, RowsAndDimensionFollowTheWrittenCells) {
  SheetTestFolder folder;
  const XlsxReadBack saved = SavedWith(folder, [](SheetWorkbook& workbook) {
    workbook.SetValue(1, 1, "a");
    // Column 28 is AB, since 28 = 1 * 26 + 2. The dimension spans from A1 to this cell, although
    // row 2 gets no row element.
    workbook.SetValue(3, 28, "b");  // row 2 stays empty
  });
  EXPECT_EQ(saved.RowNumbers(), (std::vector<int>{1, 3}));
  EXPECT_EQ(saved.Find("AB3")->text, "b");
  EXPECT_EQ(saved.Dimension(), "A1:AB3");
}

TEST(SheetWorkbook, KeepsTheTemplatesOtherPartsAndCells) {
  SheetTestFolder folder;
  const std::vector<PackagePart> parts = RicherTemplateParts();
  // The richer package is saved as a file without an extension, so the workbook has to open it by
  // content and not by name.
  WritePackage(folder.File("Vigruzka"), parts);
  {
    SheetWorkbook workbook(folder.File("Vigruzka"));
    workbook.SetNumberFormat(1, 1, "@");
    // Row 1 already holds B1 and C1, so the new A1 has to join an existing row without displacing
    // them, while row 2 is created from nothing.
    workbook.SetValue(1, 1, "12");
    workbook.SetValue(2, 1, "5");
    workbook.SetValue(2, 2, "Шапка");
    workbook.SaveAs(folder.File("out.qrx"));
  }
  const XlsxReadBack saved(folder.File("out.qrx"));
  for (const PackagePart& part : parts) {
    // These two parts take the new cells and texts, so they may differ; every other part must
    // match byte for byte.
    if (part.name == "xl/worksheets/sheet1.xml" || part.name == "xl/sharedStrings.xml") continue;
    EXPECT_EQ(saved.Part(part.name), part.data) << part.name;  // styles too: its "@" is reused
  }
  // Together with the comparison above, equal counts show that saving neither dropped nor added a
  // part. In particular the existing shared string table is extended and not doubled.
  EXPECT_EQ(saved.PartNames().size(), parts.size());
  const std::string& sheet = saved.Part("xl/worksheets/sheet1.xml");
  EXPECT_NE(sheet.find("<cols><col min=\"1\" max=\"1\" width=\"42.5\" customWidth=\"1\"/></cols>"),
            std::string::npos);
  EXPECT_NE(sheet.find("<row r=\"1\" ht=\"30\" customHeight=\"1\">"), std::string::npos);
  EXPECT_EQ(saved.Find("B1")->text, "7");
  EXPECT_TRUE(saved.Find("B1")->textFormat);
  EXPECT_EQ(saved.Find("C1")->text, "Шапка");
  EXPECT_EQ(saved.Find("A1")->text, "12");
  // "12" has the text format and is stored as a shared string, while "5" in A2 has none and is
  // stored as a number.
  EXPECT_EQ(saved.Find("A1")->type, "s");
  EXPECT_EQ(saved.Find("A2")->type, "");
  EXPECT_EQ(saved.Find("B2")->text, "Шапка");
  // Column C comes from the template's own C1 and row 2 from the new cells, so the range covers
  // old and new cells alike.
  EXPECT_EQ(saved.Dimension(), "A1:C2");
  // Saving under another name must leave the opened template as it was.
  const XlsxReadBack untouched(folder.File("Vigruzka"));
  for (const PackagePart& part : parts) EXPECT_EQ(untouched.Part(part.name), part.data);
}

TEST(SheetWorkbook, TextsGoToASharedStringTableThatTheWorkbookKnows) {
  SheetTestFolder folder;
  const XlsxReadBack saved = SavedWith(folder, [](SheetWorkbook& workbook) {
    // Three equal texts and one different text are four cells but two table entries, hence
    // uniqueCount 2 below.
    for (int row = 1; row <= 3; ++row) workbook.SetValue(row, 1, "одно и то же");
    workbook.SetValue(4, 1, "другое");
  });
  // A part that is merely present in the archive is not enough: readers find it through its
  // content type and the workbook's relationship, so both entries are checked.
  EXPECT_NE(saved.Part("[Content_Types].xml")
                .find("<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/"
                      "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"),
            std::string::npos);
  EXPECT_NE(saved.Part("xl/_rels/workbook.xml.rels")
                .find("Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                      "sharedStrings\" Target=\"sharedStrings.xml\""),
            std::string::npos);
  EXPECT_NE(saved.Part("xl/sharedStrings.xml").find("uniqueCount=\"2\""), std::string::npos);
  EXPECT_EQ(saved.Find("A3")->text, "одно и то же");
  EXPECT_EQ(saved.Find("A4")->text, "другое");
}

TEST(SheetWorkbook, SaveAsReplacesAnExistingFile) {
  SheetTestFolder folder;
  // The temporary stream is closed at the end of this statement, so the old contents are on disk
  // before the save.
  std::ofstream(folder.File("out.qrx")) << "old contents";
  SheetWorkbook workbook(kTemplate);
  workbook.SetValue(1, 1, "new");
  workbook.SaveAs(folder.File("out.qrx"));
  EXPECT_EQ(XlsxReadBack(folder.File("out.qrx")).Find("A1")->text, "new");
  // The single name also shows that no temporary file stays beside the result.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.qrx"});
}

TEST(SheetWorkbook, FailedSaveLeavesNoFileBehind) {
  SheetTestFolder folder;
  std::filesystem::create_directory(folder.Path() / "taken.qrx");  // the rename must fail
  SheetWorkbook workbook(kTemplate);
  workbook.SetValue(1, 1, "x");
  // The second target fails for another reason, its parent folder does not exist. Both errors must
  // name the path that was asked for.
  for (const std::string& target : {folder.File("taken.qrx"), folder.File("missing/out.qrx")}) {
    try {
      workbook.SaveAs(target);
      // Reached only when SaveAs returns normally. The failure is not fatal, so the second target
      // is still tried.
      ADD_FAILURE() << target;
    } catch (const OfficeError& e) {
      EXPECT_NE(std::string(e.what()).find(target), std::string::npos) << e.what();
    }
  }
  // The list also shows that the absent parent folder was not created on the way.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"taken.qrx"});
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "taken.qrx"));
}

TEST(SheetWorkbook, BadTemplatesAndRequestsFailNamingTheFile) {
  SheetTestFolder folder;
  std::ofstream(folder.File("legacy.xls")) << "\xD0\xCF\x11\xE0 not a package";
  WritePackage(folder.File("document.docx"), {{"word/document.xml", "<document/>"}});
  // Three ways to fail on opening: no file, a file that is not an archive, and a proper archive
  // without workbook parts. The constructor itself must throw, and its message must quote the path
  // in «».
  for (const std::string& path :
       {folder.File("absent"), folder.File("legacy.xls"), folder.File("document.docx")}) {
    try {
      SheetWorkbook workbook(path);
      ADD_FAILURE() << path;
    } catch (const OfficeError& e) {
      EXPECT_NE(std::string(e.what()).find("«" + path + "»"), std::string::npos) << e.what();
    }
  }
  SheetWorkbook workbook(kTemplate);
  EXPECT_THROW(workbook.SetNumberFormat(1, 1, "0.00"), OfficeError);
  // Row 0 lies just below the first row, and column 16385 just beyond the last xlsx column, 16384
  // (XFD).
  EXPECT_THROW(workbook.SetValue(0, 1, "x"), OfficeError);
  EXPECT_THROW(workbook.SetValue(1, 16385, "x"), OfficeError);
}
}  // namespace
