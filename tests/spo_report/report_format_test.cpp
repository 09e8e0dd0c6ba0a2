/*
 * Writes one report with a record and three single values, then checks one or more cells of each
 * row kind against a table of expected formats, along with the merges and column widths.
 */
#include "report_checks.h"
#include "report_fixture.h"

// One record in QR1_1, so that table row 5 is a record row and fixed row r > 4 stands at r + 1.
TEST_F(ReportTest, EachRowKindHasItsFormatsInTimesNewRoman10) {
  AddRecord("1", 1, FirstProgramme(1), "3");
  ReopenGridQueries();
  // The values must not be empty where a value cell is checked, because ExpectCellFormats rejects
  // a cell without text.
  const DocxDocument document = Report({"45,6", "52,1", "1200"});
  ASSERT_EQ(document.rows.size(), 90u);

  // Rows below the record are one further down: the value row at fixed row 80 is listed as 81.
  const std::vector<CellFormat> formats = {
      {"header row", 1, 0, 1, true, false, "center"},
      {"header row", 1, 3, 1, true, false, "center"},
      {"group heading", 2, 0, 4, true, false, "center"},
      {"indicator number", 3, 0, 1, true, false, "center"},
      {"indicator title", 3, 1, 3, true, false, "left"},
      {"sub-heading", 4, 1, 1, false, false, "left"},
      {"record code and name", 5, 1, 1, false, false, "left"},
      {"record unit", 5, 2, 1, false, false, "left"},
      {"record value", 5, 3, 1, false, false, "left"},
      {"italic line", 8, 1, 1, false, true, "left"},
      {"funding line", 55, 1, 1, false, false, "left"},
      {"value row label", 81, 1, 1, false, false, "left"},
      {"value row unit", 81, 2, 1, false, false, "left"},
      {"value row value", 81, 3, 1, false, false, "left"},
      {"italic value row label", 87, 1, 1, false, true, "left"},
      {"italic value row value", 87, 3, 1, false, false, "left"},
  };
  ExpectCellFormats(document, formats);
  EXPECT_EQ(document.rows[1].size(), 1u);
  EXPECT_EQ(document.rows[2].size(), 2u);
  // Twips are twentieths of a point, so the columns are 30, 360, 45 and 65 pt wide.
  EXPECT_EQ(document.gridTwips, (std::vector<int>{600, 7200, 900, 1300}));
}
