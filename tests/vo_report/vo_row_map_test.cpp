#include "vo_report/vo_row_map.h"

#include <gtest/gtest.h>

#include <cstring>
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

// Texts that look like slips but are printed as they stand: a double blank, a closing blank,
// a quote opened and never closed, and a unit without its point.
TEST(VoRowMap, KeepsItsOddTextsAsWritten) {
  const RowMap& rows = VoRowMap();
  struct Odd {
    int row, column;
    const char* part;
    bool atEnd;
  };
  for (const Odd& odd : {Odd{21, 2, "организации  очной", false},
                         Odd{103, 2,
                             "\"Российский индекс научного цитирования\", в общей численности "
                             "научно-педагогических работников ",
                             true},
                         Odd{105, 2, "ученых \"Российский индекс научного цитирования", true},
                         Odd{79, 3, "тыс. руб", true}, Odd{83, 3, "тыс. руб", true}}) {
    const std::string& text = rows.at(odd.row - 1).cells[odd.column - 1];
    const size_t at = text.find(odd.part);
    ASSERT_NE(at, std::string::npos) << odd.row;
    if (odd.atEnd) {
      EXPECT_EQ(at + std::strlen(odd.part), text.size()) << odd.row;
    }
  }
}
