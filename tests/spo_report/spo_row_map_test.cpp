/*
 * Checks the table of fixed report rows against the lists it has to agree with: the grid queries,
 * their units and the single values. The expected queries come from the same macro list the data
 * layer offers, so a query added there without a sub-heading fails here. Rows carry numbers from
 * 1, so row n is read at index n - 1.
 */
#include "spo_report/spo_row_map.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/query_families.h"
#include "data/spo_single_values.h"

namespace {
// What the macro list tells about one query: the indicator number it belongs to and the programme
// type, 1 or 2, that it selects.
struct GridQuery {
  std::string number;
  int type;
};

// Builds the map by handing the list macro a macro of its own, which it applies to its entries.
// #name turns the query's identifier into the text that ReportRow::loopQuery holds, so the two can
// be compared.
std::map<std::string, GridQuery> SpoGridQueries() {
  std::map<std::string, GridQuery> queries;
#define KVOTAR_LIST_QUERY(name, number, type) queries[#name] = {number, type};
  KVOTAR_SPO_GRID_QUERIES(KVOTAR_LIST_QUERY)
#undef KVOTAR_LIST_QUERY
  return queries;
}

// The unit of each indicator's record rows; 4.1 counts units of literature.
std::string UnitOf(const std::string& number) {
  static const std::map<std::string, std::string> units = {
      {"1", "лет"},    {"2", "чел."},      {"3", "чел."},  {"4.1", "ед."},
      {"4.2", "чел."}, {"5", "ед."},       {"6", "чел."},  {"7", "баллов"},
      {"8", "баллов"}, {"9", "тыс. руб."}, {"11.1", "м2"}, {"11.3", "чел."}};
  // Looks for the number itself and then cuts off its last part until a unit is found. "2.1" is
  // not listed and falls back to "2", which gives "чел.", while "4.1" and "4.2" are found directly
  // and differ.
  for (std::string key = number;; key = key.substr(0, key.rfind('.'))) {
    auto found = units.find(key);
    if (found != units.end()) return found->second;
    // Ends the search when no dot is left. Without this, rfind would find nothing, substr would
    // return the same key and the loop would not end.
    if (key.find('.') == std::string::npos) return "?";
  }
}
}  // namespace

TEST(SpoRowMap, NumbersItsRowsInOrderWithTheKindsOfTheReport) {
  const RowMap& rows = SpoRowMap();
  ASSERT_EQ(rows.size(), 89u);
  std::map<RowKind, int> kinds;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].row, static_cast<int>(i) + 1);
    ++kinds[rows[i].kind];
  }
  // The counts from here on add up to the 89 rows: 1 + 1 + 11 + 20 + 49 + 4 + 3, with no LabelRow.
  EXPECT_EQ(kinds[RowKind::Header], 1);
  EXPECT_EQ(kinds[RowKind::GroupHeading], 1);
  EXPECT_EQ(kinds[RowKind::IndicatorTitle], 11);
  EXPECT_EQ(kinds[RowKind::ItalicLine], 20);
  EXPECT_EQ(kinds[RowKind::SubHeading], 49);
  EXPECT_EQ(kinds[RowKind::FundingLine], 4);
  EXPECT_EQ(kinds[RowKind::ValueRow], 3);
  EXPECT_EQ(kinds[RowKind::LabelRow], 0);
}

TEST(SpoRowMap, RunsEachGridQueryOnceBelowTheSubHeadingOfItsTypeWithItsUnit) {
  const std::map<std::string, GridQuery> queries = SpoGridQueries();
  std::set<std::string> seen;
  for (const ReportRow& row : SpoRowMap()) {
    if (row.kind != RowKind::SubHeading) {
      EXPECT_TRUE(row.loopQuery.empty()) << row.row;
      continue;
    }
    auto query = queries.find(row.loopQuery);
    // An assertion and not an expectation, because the iterator is dereferenced below.
    ASSERT_NE(query, queries.end()) << row.row << " " << row.loopQuery;
    // insert reports false for a name already present, so a query used under two sub-headings
    // fails here.
    EXPECT_TRUE(seen.insert(row.loopQuery).second) << row.loopQuery;
    EXPECT_EQ(row.cells[1],
              query->second.type == 1
                  ? "      программ подготовки квалифицированных рабочих, служащих, в "
                    "том числе:"
                  : "      программ подготовки специалистов среднего звена, в том "
                    "числе:")
        << row.row;
    EXPECT_EQ(row.loopUnit, UnitOf(query->second.number)) << row.loopQuery;
  }
  // The names in seen are distinct and known, so equal sizes mean that no query of the list is
  // left out.
  EXPECT_EQ(seen.size(), queries.size());
}

TEST(SpoRowMap, ValueRowsShowTheThreeSingleValuesWithTheirUnits) {
  const RowMap& rows = SpoRowMap();
  struct Expected {
    int row;
    const char* indicator;  // of the single value it shows
    const char* unit;
    bool italicLabel;
  };
  for (const Expected& e :
       {Expected{80, "10.1", "тыс.руб.", false}, Expected{81, "10.2", "тыс.руб.", false},
        Expected{86, "11.2", "м2", true}}) {
    const ReportRow& row = rows[e.row - 1];
    EXPECT_EQ(row.kind, RowKind::ValueRow) << e.row;
    // Both bounds are asserted first, since valueSource is used as an array index right after.
    ASSERT_GE(row.valueSource, 0) << e.row;
    ASSERT_LT(row.valueSource, kSpoSingleValueCount) << e.row;
    EXPECT_STREQ(kSpoSingleValueQueries[row.valueSource].indicator, e.indicator) << e.row;
    EXPECT_EQ(row.cells[2], e.unit) << e.row;
    EXPECT_EQ(row.italicLabel, e.italicLabel) << e.row;
  }
  // No other number stands for one of them.
  EXPECT_THROW(SpoSingleValueIndex("11.1"), std::invalid_argument);
}

TEST(SpoRowMap, FundingLinesOfIndicator6NameTheirSourceAfterThreeBlanks) {
  const RowMap& rows = SpoRowMap();
  const std::string budget =
      "   за счет бюджетных ассигнований бюджета Вельдорского края, всего, из них:";
  const std::string contract =
      "   по договорам об образовании за счет средств физических и (или) юридических лиц, всего, "
      "из "
      "них:";
  // The lines come in two pairs, rows 54 and 57 and rows 61 and 64, and in each pair the budget
  // comes before the contracts.
  for (int row : {54, 61}) EXPECT_EQ(rows[row - 1].cells[1], budget) << row;
  for (int row : {57, 64}) EXPECT_EQ(rows[row - 1].cells[1], contract) << row;
}
