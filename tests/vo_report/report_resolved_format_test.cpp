// Both reports keep, paragraph by paragraph and cell by cell, the formats the engine gave them
// when it wrote every property explicitly (the golden files, one line per paragraph or cell).
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "office/docx/docx_read_back.h"
#include "office/docx/docx_resolved_format.h"
#include "vo_report_fixture.h"

namespace {
std::vector<std::string> ResolvedLines(const std::string& path) {
  DocxReadBack package(path);
  const FormatResolver formats(package);
  std::vector<std::string> lines;
  int row = 0;
  for (pugi::xml_node node : package.Body().children()) {
    const std::string name = node.name();
    if (name == "w:p") lines.push_back("p " + formats.Paragraph(node).Describe());
    if (name != "w:tbl") continue;
    for (pugi::xml_node tr : node.children("w:tr")) {
      ++row;
      int cell = 0;
      for (pugi::xml_node tc : tr.children("w:tc")) {
        lines.push_back(std::to_string(row) + "." + std::to_string(++cell) + " " +
                        formats.Cell(tc).Describe());
      }
    }
  }
  return lines;
}

std::vector<std::string> GoldenLines(const std::string& name) {
  std::ifstream file(std::string(KVOTAR_GOLDEN_DIR) + "/" + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

void ExpectGolden(const std::string& documentPath, const std::string& golden) {
  const std::vector<std::string> actual = ResolvedLines(documentPath);
  if (const char* out = std::getenv("KVOTAR_WRITE_GOLDEN")) {  // regenerates the golden file
    std::ofstream file(std::string(out) + "/" + golden);
    for (const std::string& line : actual) file << line << '\n';
  }
  const std::vector<std::string> expected = GoldenLines(golden);
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
}
}  // namespace

// Records in loop blocks of both programme types and of every level, one of them with an empty
// value, so that record rows, an empty written cell and every fixed row kind appear.
TEST_F(VoReportTest, BothReportsKeepTheResolvedFormatOfEveryParagraphAndCell) {
  AddRecord("1", 1, FirstProgramme(1), "3");
  AddRecord("1", 2, FirstProgramme(2), "");
  ReopenGridQueries();
  Report({"45,6", "", "1200"});
  ExpectGolden(desktop.opened.back(), "spo_report_formats.txt");

  for (int level = 1; level <= 4; ++level)
    AddValue("2.1." + std::to_string(level), FirstSpeciality(level), level == 2 ? "" : "5");
  ReopenVoGridQueries();
  VoReport();
  ExpectGolden(desktop.opened.back(), "vo_report_formats.txt");
}
