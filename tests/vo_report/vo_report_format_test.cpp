/*
 * Runs the report with one bachelor record and checks the look of one sample of each kind of row,
 * then the column grid and the indents. The record is added first and the grid queries re-opened
 * before the run, because the report loops over those queries.
 */
#include "report_checks.h"
#include "vo_report_fixture.h"

// One record in QV_2_1_1, so that table row 12 is a record row and fixed row r > 11 stands at
// r + 1.
TEST_F(VoReportTest, EachRowKindHasItsFormatsInTimesNewRoman10) {
  AddValue("2.1.1", FirstSpeciality(1), "3");
  ReopenVoGridQueries();
  const DocxDocument document = VoReport();
  ASSERT_EQ(document.rows.size(), 118u);

  // Fields are name, table row from 1, cell from 0, columns spanned, bold, italic and alignment.
  // Rows after the record sit one lower than their fixed number: row 78 is fixed row 77, and row
  // 116 is fixed row 115.
  const std::vector<CellFormat> formats = {
      {"header row", 1, 0, 1, true, false, "center"},
      {"header row", 1, 3, 1, true, false, "center"},
      {"group heading", 2, 0, 4, true, false, "center"},
      {"indicator number", 3, 0, 1, true, false, "center"},
      {"indicator title", 3, 1, 3, true, true, "left"},
      {"value row label", 4, 1, 1, false, false, "left"},
      {"value row unit", 4, 2, 1, false, false, "left"},
      {"value row value", 4, 3, 1, false, false, "left"},
      {"label row", 9, 1, 1, false, false, "left"},
      {"funding line", 10, 1, 1, false, false, "left"},
      {"sub-heading", 11, 1, 1, false, false, "left"},
      {"record code and name", 12, 1, 1, false, false, "left"},
      {"record unit", 12, 2, 1, false, false, "left"},
      {"record value", 12, 3, 1, false, false, "left"},
      {"italic line", 23, 1, 1, false, true, "left"},
      {"research group heading", 78, 0, 4, true, false, "center"},
      {"indicator 13 title", 116, 1, 3, true, true, "left"},
  };
  ExpectCellFormats(document, formats);
  EXPECT_EQ(document.rows[1].size(), 1u);
  EXPECT_EQ(document.rows[2].size(), 2u);
  // The widths add up to 10000 twips, which is 500 points.
  EXPECT_EQ(document.gridTwips, (std::vector<int>{600, 7200, 900, 1300}));
  // The leading blanks of funding lines (5) and sub-headings (10) survive in the document.
  EXPECT_EQ(document.rows[9][1].content.text,
            "     за счет бюджетных ассигнований бюджета Вельдорского края, всего, из них:");
  EXPECT_EQ(document.rows[10][1].content.text,
            "          по программам бакалавриата, в том числе:");
}
