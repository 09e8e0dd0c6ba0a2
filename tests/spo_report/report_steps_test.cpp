/*
 * Checks the exact sequence of calls that WriteReportDocument makes on a document, which the
 * finished table cannot show. A recording document turns each call into a line of text, Steps
 * returns that log, and the tests look for expected runs of lines at its start, in its middle or
 * at its end. Row numbers in the log are table rows counted from 1, so one record under indicator
 * 1 moves the later fixed rows down by one.
 */
#include <algorithm>

#include "recording_document.h"
#include "report_fixture.h"
#include "spo_report/report_builder.h"
#include "spo_report/spo_row_map.h"

namespace {
// Lists the log lines one written cell leaves, in their order, with the text last. Bold is put in
// both states, italic only when it is on, so a plain cell gives seven lines and an italic one
// eight. For example, "5,4" with text "3" starts with "cell 5,4 bold 0" and ends with "cell 5,4
// text 3".
std::vector<std::string> CellPuts(const std::string& at, const std::string& text, bool bold,
                                  bool italic, int alignment) {
  const std::string cell = "cell " + at + " ";
  std::vector<std::string> puts = {cell + "bold " + std::to_string(bold)};
  if (italic) puts.push_back(cell + "italic 1");
  for (const std::string& put : {std::string("size 10"), std::string("colour 1"),
                                 std::string("orientation 0"), std::string("font Times New Roman"),
                                 "alignment " + std::to_string(alignment), "text " + text})
    puts.push_back(cell + put);
  return puts;
}

// Joins the parts into one run, so that Contains also checks that nothing was logged between them.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Whether `steps` stand in `log` one after the other, starting somewhere.
bool Contains(const std::vector<std::string>& log, const std::vector<std::string>& steps) {
  // The steps must be neighbours in the log; the same lines with another call in between do not
  // match.
  return std::search(log.begin(), log.end(), steps.begin(), steps.end()) != log.end();
}
}  // namespace

class ReportStepsTest : public ReportTest {
 protected:
  // Writes one report into a fresh recording document and returns a copy of its log. The grid
  // queries are used as they stand, so a test that adds records has to re-open them before calling
  // this.
  std::vector<std::string> Steps() {
    RecordingDocument document;
    ReportValues values;
    values.formTitle = "Форма IV.6а";
    values.fourthTitleLine = "образовательные программы среднего профессионального образования";
    values.reopenedTables = {&dm.TPokaz_Org};
    values.countedTable = &dm.TPokaz_Org;
    values.rows = &SpoRowMap();
    values.firstTableRow = 4;
    values.loopCodeField = 4;
    values.loopNameField = 5;
    values.singleValue = [](int source) { return "v" + std::to_string(source); };
    WriteReportDocument(document, dm, values);
    return document.log;
  }
};

TEST_F(ReportStepsTest, TitleBlockAndTableComeInTheirOrder) {
  AddRecord("1", 1, FirstProgramme(1), "3");
  ReopenGridQueries();
  const std::vector<std::string> log = Steps();
  const std::vector<std::string> opening = {
      "line unit after 0.010000",
      "line unit before 0.010000",
      "font Times New Roman",
      "size 14",
      "bold 1",
      "alignment 0",
      "type Форма IV.6а",
      "type paragraph",
      "type paragraph",
      "font Times New Roman",
      "size 14",
      "bold 1",
      "alignment 1",
      "type ПЕРЕЧЕНЬ",
      "type paragraph",
  };
  // std::equal walks the full length of the expected lines, so the log must be at least that long
  // before the two are compared.
  ASSERT_GE(log.size(), opening.size());
  EXPECT_TRUE(std::equal(opening.begin(), opening.end(), log.begin()));
  // The added table has 90 rows, the 89 fixed ones plus the one record, and four columns. The
  // widths are set before the first cell is written.
  EXPECT_TRUE(
      Contains(log, {std::string("type ") + kOrganisationName, "type paragraph", "type paragraph",
                     "add table 99 90 4", "table 1", "auto format 16 1", "width 1 30",
                     "width 2 360", "width 3 45", "width 4 65", "cell 1,1 bold 1"}));
}

TEST_F(ReportStepsTest, CellsGetTheirPutsInOrderAndMergesComeFirst) {
  const Programme programme = FirstProgramme(1);
  AddRecord("1", 1, programme, "3");
  ReopenGridQueries();
  const std::vector<std::string> log = Steps();
  // The heading's cells are merged before its text is put into the first of them.
  const std::vector<std::string> groupHeading =
      Concat({{"merge 2 1 4"},
              CellPuts("2,1", "Показатели образовательной деятельности", true, false, 1)});
  EXPECT_TRUE(Contains(log, groupHeading));
  // In a title row the number in column 1 comes first, and the merge of columns 2 to 4 follows it.
  const std::vector<std::string> titleRow =
      Concat({CellPuts("3,1", "1", true, false, 1), {"merge 3 2 4"}});
  EXPECT_TRUE(Contains(log, titleRow));
  // The record stands in table row 5, directly below the type 1 sub-heading in fixed row 4, and
  // its three filled cells are written from left to right.
  const std::vector<std::string> recordRow =
      Concat({CellPuts("5,2", programme.code + " " + programme.name, false, false, 0),
              CellPuts("5,3", "лет", false, false, 0), CellPuts("5,4", "3", false, false, 0)});
  EXPECT_TRUE(Contains(log, recordRow));
  EXPECT_TRUE(Contains(log, CellPuts("8,2",
                                     "численность штатных педагогических работников, имеющих "
                                     "ученую степень и (или) ученое звание, из них:",
                                     false, true, 0)));
  // Fixed row 80 shows single value 0; the record above moves it to table row 81. The count of one
  // also rules out a second write.
  EXPECT_EQ(std::count(log.begin(), log.end(), "cell 81,4 text v0"), 1);
  // Italic is switched on where needed and not switched off explicitly, so this line must not
  // occur anywhere in the log.
  EXPECT_EQ(std::find_if(
                log.begin(), log.end(),
                [](const std::string& put) { return put.find("italic 0") != std::string::npos; }),
            log.end());
}

TEST_F(ReportStepsTest, SignatureBlockIsAppendedAfterTheLastRow) {
  const std::vector<std::string> log = Steps();
  const std::vector<std::string> ending = {
      "paragraph after",
      "paragraph after",
      "paragraph after",
      "insert after Руководитель участника конкурса" + std::string(35, ' '),
      "paragraph after",
      std::string("insert after (или уполномоченное лицо)          _________________  / ") +
          kDirector,
      "paragraph after",
      "paragraph after",
      "insert after " + std::string(24, ' ') + "МП",
  };
  ASSERT_GE(log.size(), ending.size());
  // Compared from the back, so nothing may follow the last of these lines.
  EXPECT_TRUE(std::equal(ending.begin(), ending.end(), log.end() - ending.size()));
  // The line just before the signature block must be the text of the last fixed row; rfind with
  // position 0 tests for the beginning of the string. There are no records, so that row is number
  // 89.
  EXPECT_EQ(log[log.size() - ending.size() - 1].rfind("cell 89,2 text", 0), 0u);
}
