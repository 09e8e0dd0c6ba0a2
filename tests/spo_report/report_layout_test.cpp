/*
 * Checks the rows of the finished table: 89 fixed rows, with record rows inserted under the
 * sub-heading whose grid query returned them. The tests add records, re-open the grid queries so
 * that these see them, then call Report and read back the resulting document. Two numbers meet in
 * the table's size, the records counted in TPokaz_Org and the rows the grid queries yield, and the
 * later tests pull them apart. Rows and cells of the document are indexed from 0, while the block
 * map and the failure messages count table rows from 1.
 */
#include <map>

#include "report_checks.h"
#include "report_fixture.h"
#include "spo_report/spo_row_map.h"

TEST_F(ReportTest, WithoutRecordsTheTableHoldsTheFixedRowsOneBelowTheOther) {
  const DocxDocument document = Report();
  EXPECT_EQ(document.tableCount, 1);
  ASSERT_EQ(document.rows.size(), 89u);
  const RowMap& rows = SpoRowMap();
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(FixedRowText(document.rows[i]), ExpectedText(rows[i])) << "table row " << i + 1;
  // With no records the two sub-headings of indicator 1 fill table rows 4 and 5, and the title of
  // indicator 2 follows at once in row 6.
  EXPECT_EQ(document.rows[3][1].content.text, kSubHeadingType1);
  EXPECT_EQ(document.rows[4][1].content.text, kSubHeadingType2);
  EXPECT_EQ(document.rows[5][0].content.text, "2");
  EXPECT_EQ(document.rows[88][1].content.text, kSubHeadingType2);
}

TEST_F(ReportTest, RecordRowsStandBelowTheSubHeadingOfTheirQueryInQueryOrder) {
  const Programme type1 = FirstProgramme(1), type2 = FirstProgramme(2);
  // The two values of 2.1 are added with other indicators between them, so they can end up in
  // neighbouring rows only if the rows follow the queries and not the order of adding. The empty
  // value of 4.1 must still take a row of its own.
  AddRecord("2.1", 1, type1, "3");
  AddRecord("4.1", 1, type1, "120");
  AddRecord("11.3", 2, type2, "410");
  AddRecord("2.1", 1, type1, "4,5");
  AddRecord("4.1", 1, type1, "");
  AddRecord("4.1", 1, type1, "7");
  ReopenGridQueries();

  const DocxDocument document = Report();
  // QR2_1_1 below fixed row 8, QR4_1_1 below 40, QR11_3_2 below 89.
  const std::map<int, int> blocks = {{8, 2}, {40, 3}, {89, 1}};
  // 89 fixed rows plus one row for each of the six records.
  ASSERT_EQ(document.rows.size(), 95u);
  const RowMap& rows = SpoRowMap();
  // A fixed row moves down by the size of the blocks above it: fixed row 8 keeps its place, fixed
  // row 9 moves to 11, and fixed row 41 has 2 + 3 record rows above it and stands in table row 46.
  for (int fixed = 1; fixed <= 89; ++fixed)
    EXPECT_EQ(FixedRowText(document.rows[TableRowOf(fixed, blocks) - 1]),
              ExpectedText(rows[fixed - 1]))
        << "fixed row " << fixed;

  struct RecordRow {
    int tableRow;
    const Programme& programme;
    const char *unit, *value;
  };
  for (const RecordRow& r :
       {RecordRow{9, type1, "чел.", "3"}, RecordRow{10, type1, "чел.", "4,5"},
        RecordRow{43, type1, "ед.", "120"}, RecordRow{44, type1, "ед.", ""},
        RecordRow{45, type1, "ед.", "7"}, RecordRow{95, type2, "чел.", "410"}}) {
    const std::vector<DocxCell>& row = document.rows[r.tableRow - 1];
    ASSERT_EQ(row.size(), 4u) << r.tableRow;
    EXPECT_EQ(row[0].content.text, "") << r.tableRow;
    EXPECT_EQ(row[1].content.text, r.programme.code + " " + r.programme.name) << r.tableRow;
    EXPECT_EQ(row[2].content.text, r.unit) << r.tableRow;
    EXPECT_EQ(row[3].content.text, r.value) << r.tableRow;
  }
  EXPECT_EQ(document.rows[10][1].content.text, kSubHeadingType2);  // fixed row 9
  EXPECT_EQ(document.rows[45][1].content.text, kSubHeadingType2);  // fixed row 41
  // Every grid stands on its query's last record afterwards.
  EXPECT_EQ(dm.QR2_1_1.CurrentIndex(), 1);
  // Indexes start at 0, so 2 is the third and last of the 4.1 records.
  EXPECT_EQ(dm.QR4_1_1.CurrentIndex(), 2);
}

TEST_F(ReportTest, ARecordNoLoopShowsLeavesOneEmptyRowAtTheEnd) {
  AddRecord("7", 1, FirstProgramme(1), "5");  // indicator 7 has no type-1 grid
  ReopenGridQueries();
  const DocxDocument document = Report();
  // The record counts towards the size, 89 + 1, although no loop writes it. The spare row
  // therefore stays below fixed row 89 and must be blank.
  ASSERT_EQ(document.rows.size(), 90u);
  EXPECT_EQ(document.rows[88][1].content.text, kSubHeadingType2);
  for (const DocxCell& cell : document.rows[89]) EXPECT_EQ(cell.content.text, "");
}

TEST_F(ReportTest, CodeAndNameAreJoinedByOneBlankAlsoWhenOneIsEmpty) {
  const std::vector<Programme> programmes = {AddProgramme(900001, 1, "", "Без кода"),
                                             AddProgramme(900002, 1, "01.01.99", ""),
                                             AddProgramme(900003, 1, "", "")};
  // The new programmes go in before the records that refer to them, and the grid queries are
  // re-opened last, when both are stored.
  dm.TProgr_Podg.Reopen();
  for (const Programme& programme : programmes) AddRecord("1", 1, programme, "2");
  ReopenGridQueries();
  const DocxDocument document = Report();
  ASSERT_EQ(document.rows.size(), 92u);
  // The record rows start right below fixed row 4, in the order the programmes were added.
  EXPECT_EQ(document.rows[4][1].content.text, " Без кода");
  EXPECT_EQ(document.rows[5][1].content.text, "01.01.99 ");
  EXPECT_EQ(document.rows[6][1].content.text, " ");
}

// Rows removed from the table while the grids' queries still show them: the table grows to
// hold every row the loops write, and the rows below them keep their places.
TEST_F(ReportTest, LoopQueriesHoldingMoreThanTheTableStillFit) {
  const Programme type1 = FirstProgramme(1);
  for (const char* value : {"1", "2", "3"}) AddRecord("1", 1, type1, value);
  // The order matters here: the grid queries load the three records first, and the deletion that
  // follows empties the counted table without running those queries again.
  ReopenGridQueries();
  dm.TPokaz_Org.Reopen();
  while (dm.TPokaz_Org.RecordCount() > 0) dm.TPokaz_Org.Delete();

  const DocxDocument document = Report();
  EXPECT_EQ(messages.shown.size(), 2u);  // wait and completion, no error
  // The emptied table accounts for 89 rows, so the three loop rows must make it grow to 92. Fixed
  // row 5 then stands in row 8 and fixed row 89 in row 92.
  ASSERT_EQ(document.rows.size(), 92u);
  for (int row : {5, 6, 7}) EXPECT_EQ(document.rows[row - 1][2].content.text, "лет") << row;
  EXPECT_EQ(document.rows[7][1].content.text, kSubHeadingType2);
  EXPECT_EQ(document.rows[91][1].content.text, kSubHeadingType2);
}

// A row written through another connection since the table was opened still sizes the table:
// the report re-opens the counted table before counting.
TEST_F(ReportTest, TheCountedTableIsReopenedBeforeItSizesTheTable) {
  // A second data module on the same database file stands in for another connection; dm is not
  // told of its insert.
  TDM other;
  other.Connect(folder.DatabasePath(), DatabasePasswordSetting());
  other.OpenTables();
  other.TPokaz_Org.Insert();
  other.TPokaz_Org.SetFieldText("FK_Org", kInn);
  other.TPokaz_Org.SetFieldText("FK_Nomer_Pokazat", "7");
  other.TPokaz_Org.SetFieldInt("FK_Spec", std::stoll(FirstProgramme(1).id));
  other.TPokaz_Org.SetFieldInt("FK_Tip_Spec", 1);
  other.TPokaz_Org.SetFieldText("Znachenie", "5");
  other.TPokaz_Org.Post();
  // Guards the premise: dm still holds the rows it read on opening. If it already saw the new
  // record, the checks below would pass without a re-open.
  ASSERT_EQ(dm.TPokaz_Org.RecordCount(), 0);

  const DocxDocument document = Report();
  EXPECT_EQ(document.rows.size(), 90u);
  EXPECT_EQ(dm.TPokaz_Org.RecordCount(), 1);
}
