#include "vo_report/vo_row_map.h"

#include <gtest/gtest.h>

#include <map>

#include "data/tdm.h"

TEST(VoRowMap, HoldsTheFixedRowsOfEachKindInNumberOrder) {
  const RowMap& rows = VoRowMap();
  ASSERT_EQ(rows.size(), 117u);
  std::map<RowKind, int> kinds;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].row, static_cast<int>(i) + 1);
    ++kinds[rows[i].kind];
  }
  const std::map<RowKind, int> expected = {
      {RowKind::Header, 1},      {RowKind::GroupHeading, 3}, {RowKind::IndicatorTitle, 13},
      {RowKind::ItalicLine, 9},  {RowKind::LabelRow, 3},     {RowKind::FundingLine, 2},
      {RowKind::SubHeading, 60}, {RowKind::ValueRow, 26}};
  EXPECT_EQ(kinds, expected);
}

// Each grid query has exactly one loop block, in the data module's order, and counts persons;
// the value rows read fields 2 to 27 in document order.
TEST(VoRowMap, LoopBlocksAndValueRowsCoverTheirSourcesOnceInOrder) {
  TDM dm;
  std::vector<std::string> loops, grids;
  std::vector<int> fields, expectedFields;
  for (const ReportRow& row : VoRowMap()) {
    if (row.kind == RowKind::SubHeading) {
      loops.push_back(row.loopQuery);
      EXPECT_EQ(row.loopUnit, "чел.") << row.row;
    }
    if (row.kind == RowKind::ValueRow) fields.push_back(row.valueSource);
  }
  for (const Query* query : dm.VoGridQueries()) grids.push_back(query->Name());
  for (int field = 2; field <= 27; ++field) expectedFields.push_back(field);
  EXPECT_EQ(loops, grids);
  EXPECT_EQ(fields, expectedFields);
}
