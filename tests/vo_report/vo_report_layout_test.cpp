/*
 * Checks where rows land in the report's one table. The tests describe the record rows they expect
 * as a map from a fixed row to the number of records below it, and ExpectFixedRowsAt uses that map
 * to find each of the 117 fixed rows again. The cases are no records, records under several
 * sub-headings, a record that no loop query holds, and queries that hold more rows than the table.
 */
#include <map>

#include "report_checks.h"
#include "vo_report/vo_row_map.h"
#include "vo_report_fixture.h"

namespace {
constexpr int kFixedRows = 117;

// With blocks {11: 2, 18: 1}, fixed row 18 stands at table row 20 and fixed row 19 at 22. A failed
// ASSERT leaves this helper but not the test that called it.
void ExpectFixedRowsAt(const DocxDocument& document, const std::map<int, int>& blocks) {
  const RowMap& rows = VoRowMap();
  ASSERT_EQ(rows.size(), static_cast<size_t>(kFixedRows));
  for (int fixed = 1; fixed <= kFixedRows; ++fixed) {
    // TableRowOf counts from 1 and the vector from 0. The bounds check below must come before the
    // row is read.
    const size_t at = TableRowOf(fixed, blocks) - 1;
    ASSERT_LT(at, document.rows.size()) << "fixed row " << fixed;
    EXPECT_EQ(FixedRowText(document.rows[at]), ExpectedText(rows[fixed - 1]))
        << "fixed row " << fixed;
  }
}
}  // namespace

TEST_F(VoReportTest, WithoutRecordsTheTableHoldsExactlyTheFixedRows) {
  const DocxDocument document = VoReport();
  EXPECT_EQ(document.tableCount, 1);
  ASSERT_EQ(document.rows.size(), 117u);
  ExpectFixedRowsAt(document, {});
  EXPECT_EQ(document.rows[76][0].content.text, "Показатели научно-исследовательской деятельности");
  EXPECT_EQ(document.rows[89][0].content.text, "Показатели международной деятельности");
  EXPECT_EQ(document.rows[114][0].content.text, "13");
  EXPECT_EQ(document.rows[116][1].content.text,
            "среднемесячный доход от трудовой деятельности в Вельдорском крае");
}

TEST_F(VoReportTest, RecordRowsStandBelowTheSubHeadingOfTheirQueryInQueryOrder) {
  const Speciality bachelor = FirstSpeciality(1), specialist = FirstSpeciality(2),
                   master = FirstSpeciality(3);
  // The codes are added out of order on purpose for the check: the rows must come out by query,
  // and within 4.1 as 3, 5, 4, the order of adding and not of value.
  AddValue("2.1.1", bachelor, "12,5");
  AddValue("4.1", bachelor, "3");
  AddValue("2.2.3", master, "");
  AddValue(dm, "2.1.1", bachelor, "7", "7700000000");  // another organisation's row counts too
  AddValue("9.1.2", specialist, "40");
  AddValue("4.1", bachelor, "5");
  AddValue("9.1.2", specialist, "41");
  AddValue("4.1", bachelor, "4");
  ReopenVoGridQueries();

  const DocxDocument document = VoReport();
  // QV_2_1_1 below fixed row 11, QV_2_2_3 below 18, QV_4_1 below 68, QV_9_1_2 below 94.
  const std::map<int, int> blocks = {{11, 2}, {18, 1}, {68, 3}, {94, 2}};
  // 117 fixed rows and 2 + 1 + 3 + 2 records.
  ASSERT_EQ(document.rows.size(), 125u);
  ExpectFixedRowsAt(document, blocks);

  struct RecordRow {
    int tableRow;
    const Speciality& speciality;
    const char* value;
  };
  // The first record of 4.1 is at 72, because fixed row 68 moves down by the 2 + 1 records above
  // it to 71. In the same way fixed row 94 moves by 6 to 100.
  for (const RecordRow& r :
       {RecordRow{12, bachelor, "12,5"}, RecordRow{13, bachelor, "7"}, RecordRow{21, master, ""},
        RecordRow{72, bachelor, "3"}, RecordRow{73, bachelor, "5"}, RecordRow{74, bachelor, "4"},
        RecordRow{101, specialist, "40"}, RecordRow{102, specialist, "41"}}) {
    const std::vector<DocxCell>& row = document.rows[r.tableRow - 1];
    ASSERT_EQ(row.size(), 4u) << r.tableRow;
    EXPECT_EQ(row[0].content.text, "") << r.tableRow;
    EXPECT_EQ(row[1].content.text, r.speciality.code + " " + r.speciality.name) << r.tableRow;
    EXPECT_EQ(row[2].content.text, "чел.") << r.tableRow;
    EXPECT_EQ(row[3].content.text, r.value) << r.tableRow;
  }
  EXPECT_EQ(dm.QV_4_1.CurrentIndex(), 2);  // left on its last record
}

// The row comes from another connection, so only the re-open before counting sees it; its
// "2.1.1" with a specialist speciality matches no grid query.
TEST_F(VoReportTest, ARecordOfAnotherLevelIsInNoLoopAndLeavesAnEmptyLastRow) {
  TDM other;
  other.Connect(folder.DatabasePath(), DatabasePasswordSetting());
  other.OpenTables();
  AddValue(other, "2.1.1", FirstSpeciality(2), "9");
  ReopenVoGridQueries();
  // Proves that this connection's table does not see the new row yet, so the extra row in the
  // document must come from the report's own re-open.
  ASSERT_EQ(dm.TOsnPokaz_VPO.RecordCount(), 0);

  const DocxDocument document = VoReport();
  // The record is counted, which gives 117 + 1 rows, but no loop writes it, so the fixed rows do
  // not move and the spare row stays empty at the end.
  ASSERT_EQ(document.rows.size(), 118u);
  ExpectFixedRowsAt(document, {});
  for (const DocxCell& cell : document.rows[117]) EXPECT_EQ(cell.content.text, "");
}

// Rows removed while the grids' queries still show them: the table grows to hold every row
// the loops write, and the rows below them keep their places.
TEST_F(VoReportTest, LoopQueriesHoldingMoreThanTheTableStillFit) {
  const Speciality specialist = FirstSpeciality(2);
  for (const char* value : {"1", "2", "3"}) AddValue("5.2", specialist, value);
  ReopenVoGridQueries();
  // The deleting loop works on this table's own records, so it must show the three new rows first.
  // The grid queries are left alone and keep their three.
  dm.TOsnPokaz_VPO.Reopen();
  while (dm.TOsnPokaz_VPO.RecordCount() > 0) dm.TOsnPokaz_VPO.Delete();

  const DocxDocument document = VoReport();
  EXPECT_EQ(messages.shown.size(), 2u);  // wait and completion, no error
  ASSERT_EQ(document.rows.size(), 120u);
  // Records 1, 2 and 3 stand at rows 75 to 77, so row - 74 is the value expected.
  ExpectFixedRowsAt(document, {{74, 3}});
  for (int row : {75, 76, 77})
    EXPECT_EQ(document.rows[row - 1][3].content.text, std::to_string(row - 74));
}
