#pragma once

#include <string>
#include <vector>

// The kinds of the report table's fixed rows; each has its cell formats in the builder.
enum class RowKind {
  Header,          // columns 1 to 4, bold, centred
  GroupHeading,    // column 1 merged over 1 to 4, bold, centred
  IndicatorTitle,  // column 1 the number; column 2 the title merged over 2 to 4
  ItalicLine,      // column 2, italic
  LabelRow,        // column 2
  FundingLine,     // column 2
  SubHeading,      // column 2; the loop block of its grid query follows
  ValueRow,        // column 2 label, column 3 unit, column 4 one single value
};

// One fixed row of a row map. `cells` are the texts of columns 1 to 4 ("" = not written).
// A sub-heading names the grid query of its loop block and the unit of its record rows; a
// value row names which single value its column 4 shows.
struct ReportRow {
  int row;
  RowKind kind;
  std::string cells[4];
  std::string loopQuery;
  std::string loopUnit;
  int valueSource = -1;
  bool italicLabel = false;  // a value row whose label departs from its kind: italic
};

using RowMap = std::vector<ReportRow>;

// Builders of the rows, so that a row map reads as one table.
inline ReportRow HeaderRow(int row, const std::string& c1, const std::string& c2,
                           const std::string& c3, const std::string& c4) {
  return {row, RowKind::Header, {c1, c2, c3, c4}, {}, {}};
}
inline ReportRow GroupHeading(int row, const std::string& text) {
  return {row, RowKind::GroupHeading, {text, {}, {}, {}}, {}, {}};
}
inline ReportRow IndicatorTitle(int row, const std::string& number, const std::string& title) {
  return {row, RowKind::IndicatorTitle, {number, title, {}, {}}, {}, {}};
}
inline ReportRow ItalicLine(int row, const std::string& text) {
  return {row, RowKind::ItalicLine, {{}, text, {}, {}}, {}, {}};
}
inline ReportRow LabelRow(int row, const std::string& text) {
  return {row, RowKind::LabelRow, {{}, text, {}, {}}, {}, {}};
}
inline ReportRow FundingLine(int row, const std::string& text) {
  return {row, RowKind::FundingLine, {{}, text, {}, {}}, {}, {}};
}
inline ReportRow SubHeading(int row, const std::string& text, const std::string& loopQuery,
                            const std::string& loopUnit) {
  return {row, RowKind::SubHeading, {{}, text, {}, {}}, loopQuery, loopUnit};
}
inline ReportRow ValueRow(int row, const std::string& label, const std::string& unit,
                          int valueSource, bool italicLabel = false) {
  return {row, RowKind::ValueRow, {{}, label, unit, {}}, {}, {}, valueSource, italicLabel};
}
