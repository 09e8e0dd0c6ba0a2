/*
 * Runs the report builder with a small row map and values unlike those of the SPO report, then
 * reads the saved file back. It shows that titles, rows, field numbers and the italic switch come
 * from ReportValues. One record is stored under the single sub-heading, so the table shows both
 * fixed rows and a loop row.
 */
#include "spo_report/report_builder.h"

#include <filesystem>

#include "office/docx/word_document.h"
#include "report_fixture.h"

namespace {
// A short map with what only the higher-education report uses: a value row before the first
// row written at TableRow, a label row, level sub-headings over its own queries.
const RowMap kHigherEducationRows = {
    HeaderRow(1, "№ п/п", "Наименование показателей деятельности", "Ед. изм.",
              "Значение показателя"),
    GroupHeading(2, "Показатели образовательной деятельности"),
    IndicatorTitle(3, "1", "Средний балл"),
    ValueRow(4, "по всем формам обучения", "баллов", 2),
    SubHeading(5, "          программы бакалавриата", "QV_2_1_1", "чел."),
    LabelRow(6, "из них по очной форме"),
};
}  // namespace

TEST_F(ReportTest, TheBuilderTakesAnotherReportsValuesAndRows) {
  const Speciality bachelor = FirstSpeciality(1);  // throws when the catalogue has none
  AddValue("2.1.1", bachelor, "17");
  // The query has to be reopened after the write to show the new value.
  dm.QV_2_1_1.Reopen();

  ReportValues values;
  values.formTitle = "Форма 6.2";
  values.fourthTitleLine = "образовательные программы высшего образования";
  values.reopenedTables = {&dm.TPokaz_VPO, &dm.TOsnPokaz_VPO};
  values.countedTable = &dm.TOsnPokaz_VPO;
  values.rows = &kHigherEducationRows;
  values.firstTableRow = 5;
  values.indicatorTitleItalic = true;
  values.loopCodeField = 2;
  values.loopNameField = 5;
  // Echoes the field number, so the cell text proves which number the builder asked for: ValueRow
  // 4 carries 2 and must print "field 2".
  values.singleValue = [](int field) { return "field " + std::to_string(field); };
  std::unique_ptr<WordDocument> document = NewDocumentFromTemplate(folder.Path() + "Pril.doc");
  WriteReportDocument(*document, dm, values);
  const std::string path = folder.Path() + "report.docx";
  document->SaveAs(path);

  const DocxDocument written = ReadDocx(path);
  // Six fixed rows plus one record. The record stands below sub-heading 5 at index 5 and pushes
  // fixed row 6 to index 6.
  ASSERT_EQ(written.rows.size(), 7u);
  EXPECT_TRUE(written.rows[2][1].content.bold);
  EXPECT_TRUE(written.rows[2][1].content.italic);
  EXPECT_EQ(written.rows[3][3].content.text, "field 2");
  EXPECT_EQ(written.rows[4][1].content.text, "          программы бакалавриата");
  EXPECT_EQ(written.rows[5][1].content.text, bachelor.code + " " + bachelor.name);
  EXPECT_EQ(written.rows[5][2].content.text, "чел.");
  EXPECT_EQ(written.rows[5][3].content.text, "17");
  EXPECT_EQ(written.rows[6][1].content.text, "из них по очной форме");
  EXPECT_FALSE(written.rows[6][1].content.bold);
  EXPECT_FALSE(written.rows[6][1].content.italic);
  EXPECT_EQ(NonEmpty(written.beforeTable).front().text, "Форма 6.2");
}
