/*
 * Shared expectations on a document read back from disk, and helpers that relate the fixed rows of
 * a row map to the rows of the written table. Fixed and table row numbers count from 1, while
 * vector indexes count from 0.
 */
#include "report_checks.h"

#include <gtest/gtest.h>

namespace {
bool IsLeft(const std::string& jc) { return jc.empty() || jc == "left" || jc == "start"; }
}  // namespace

void ExpectCellFormats(const DocxDocument& document, const std::vector<CellFormat>& formats) {
  for (const CellFormat& f : formats) {
    SCOPED_TRACE(f.what);
    // Guards the index below. A failed ASSERT leaves this function, so the remaining formats go
    // unchecked.
    ASSERT_LE(f.tableRow, static_cast<int>(document.rows.size()));
    const std::vector<DocxCell>& row = document.rows[f.tableRow - 1];
    ASSERT_LT(f.cellIndex, static_cast<int>(row.size()));
    const DocxCell& cell = row[f.cellIndex];
    ASSERT_FALSE(cell.content.text.empty());
    EXPECT_EQ(cell.span, f.span);
    EXPECT_EQ(cell.content.bold, f.bold);
    EXPECT_EQ(cell.content.italic, f.italic);
    // Left has several spellings, so it is compared through IsLeft; the std::string makes this a
    // comparison of text, not of pointers.
    if (std::string(f.alignment) == "left")
      EXPECT_TRUE(IsLeft(cell.content.alignment)) << cell.content.alignment;
    else
      EXPECT_EQ(cell.content.alignment, f.alignment);
    EXPECT_EQ(cell.content.font, "Times New Roman");
    // Sizes are in half-points: 20 is 10 pt.
    EXPECT_EQ(cell.content.halfPoints, 20);
  }
}

void ExpectTitleBlock(const DocxDocument& document, const std::vector<TitleLine>& lines) {
  const std::vector<DocxParagraph> title = NonEmpty(document.beforeTable);
  ASSERT_EQ(title.size(), lines.size());
  for (size_t i = 0; i < title.size(); ++i) {
    SCOPED_TRACE(lines[i].text);
    EXPECT_EQ(title[i].text, lines[i].text);
    EXPECT_EQ(title[i].bold, lines[i].bold);
    // A line that is not centred may have any other alignment.
    EXPECT_EQ(title[i].alignment == "center", lines[i].centred);
    EXPECT_EQ(title[i].font, "Times New Roman");
    EXPECT_EQ(title[i].halfPoints, 28);
  }
}

std::string FixedRowText(const std::vector<DocxCell>& row) {
  return row.size() == 1 ? row[0].content.text : row[1].content.text;
}

std::string ExpectedText(const ReportRow& row) {
  return row.kind == RowKind::GroupHeading ? row.cells[0] : row.cells[1];
}

int TableRowOf(int fixed, const std::map<int, int>& recordsBelowSubHeading) {
  int position = fixed;
  // Records stand after their sub-heading, so a sub-heading does not shift itself. With {4: 2, 9:
  // 1}, fixed row 9 lands at 9 + 2 = 11 and fixed row 10 at 13.
  for (const auto& [subHeading, records] : recordsBelowSubHeading)
    if (subHeading < fixed) position += records;
  return position;
}
