/*
 * Produces the higher education report through the fixture and checks the document read back from
 * it, along with the messages shown on the way. The expected table positions are fixed: with no
 * indicator records the table has 117 rows, and a record adds a row that shifts those after it.
 * Tests that change stored data therefore do so before calling VoReport, and reopen the datasets
 * involved so that the report sees the new state.
 */
#include "report_checks.h"
#include "vo_report_fixture.h"

namespace {
// The lines are separated by a bare \r, and the comparison is exact.
const std::string kWaitMessage =
    "Подождите!!!\rИдет процесс формирования отчета!!!\rНажмите кнопку ОК и ждите!!!";
}  // namespace

TEST_F(VoReportTest, TitleBlockNamesForm62AndHigherEducation) {
  const DocxDocument document = VoReport();
  EXPECT_EQ(document.headerText, std::string("КЦП-СПО(ВО) 2019/2020 - ") + kShortName);
  const std::vector<TitleLine> lines = {
      {"Форма 6.2", true, false},
      {"ПЕРЕЧЕНЬ", true, true},
      {"показателей деятельности образовательной организации, реализующей", false, true},
      {"образовательные программы высшего образования", false, true},
      {kOrganisationName, false, true},
  };
  ExpectTitleBlock(document, lines);
  EXPECT_EQ(NonEmpty(document.afterTable).size(), 3u);  // the signature block
}

TEST_F(VoReportTest, TheWaitMessageHasAThirdLine) {
  VoReport();
  // One message comes before the work and one after it, so a third, such as an error, fails here.
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].kind, ScriptedMessages::Kind::Information);
  EXPECT_EQ(messages.shown[0].text, kWaitMessage);
  // Counts characters, not bytes, since Cyrillic letters take two bytes each in UTF-8. The two \r
  // count as well: 12 + 1 + 35 + 1 + 28 = 77.
  EXPECT_EQ(CharacterCount(messages.shown[0].text), 77u);
  EXPECT_EQ(messages.shown[1].text, "Отчет сформирован!!!\rОтформатируйте его и распечатайте!!!");
}

// Every column holds its own name with a decimal comma ("6,1" in column 6_1); a second
// organisation's row and a value typed but not saved must not show.
TEST_F(VoReportTest, ValueRowsShowTheStoredValuesOfTheFirstSingleValueRow) {
  dm.TPokaz_VPO.Edit();
  for (const char* column : kPokazVpoColumns) {
    std::string value = column;
    // Turns "10_2" into "10,2". Each column name must contain an underscore, or the index would be
    // out of range.
    value[value.find('_')] = ',';
    dm.TPokaz_VPO.SetFieldText(column, value);
  }
  dm.TPokaz_VPO.Post();
  dm.TPokaz_VPO.Insert();
  dm.TPokaz_VPO.SetFieldText("FK_Org", "7700000000");
  for (const char* column : kPokazVpoColumns) dm.TPokaz_VPO.SetFieldText(column, "second");
  dm.TPokaz_VPO.Post();
  dm.TPokaz_VPO.Reopen();
  dm.TPokaz_VPO.Edit();
  // Left in edit state on purpose: table row 79 must still show the posted "6,1".
  dm.TPokaz_VPO.SetFieldText("6_1", "999");  // typed, never saved

  const DocxDocument document = VoReport();
  // Fatal on a mismatch, because the loop below indexes rows up to the 117th.
  ASSERT_EQ(document.rows.size(), 117u);
  struct ValueRow {
    // Counted from 1, as in the printed table; the lookup subtracts 1.
    int tableRow;
    const char *value, *unit;
  };
  // Units are compared to the letter: rows 79 and 83 expect "тыс. руб" without the final dot, rows
  // 80 and 84 with it.
  for (const ValueRow& v :
       {ValueRow{4, "1,1", "балл"},         ValueRow{5, "1,2", "чел."},
        ValueRow{6, "1,3", "балл"},         ValueRow{7, "1,4", "чел."},
        ValueRow{20, "2,3", "чел."},        ValueRow{79, "6,1", "тыс. руб"},
        ValueRow{80, "6,2", "тыс. руб."},   ValueRow{81, "6,3", "чел."},
        ValueRow{83, "7,1", "тыс. руб"},    ValueRow{84, "7,2", "тыс. руб."},
        ValueRow{85, "7,3", "тыс. руб."},   ValueRow{86, "7,4", "чел."},
        ValueRow{88, "8,1", "ед."},         ValueRow{89, "8,2", "чел."},
        ValueRow{102, "9,3", "чел."},       ValueRow{104, "10,1", "ед."},
        ValueRow{105, "10,2", "ед."},       ValueRow{106, "10,3", "чел."},
        ValueRow{108, "11,1", "тыс. руб."}, ValueRow{109, "11,2", "тыс. руб."},
        ValueRow{110, "11,3", "чел."},      ValueRow{112, "12,1", "тыс. руб."},
        ValueRow{113, "12,2", "тыс. руб."}, ValueRow{114, "12,3", "чел."},
        ValueRow{116, "13,1", "тыс. руб."}, ValueRow{117, "13,2", "тыс. руб."}}) {
    const std::vector<DocxCell>& row = document.rows[v.tableRow - 1];
    ASSERT_EQ(row.size(), 4u) << v.tableRow;
    EXPECT_EQ(row[2].content.text, v.unit) << v.tableRow;
    EXPECT_EQ(row[3].content.text, v.value) << v.tableRow;
  }
}

TEST_F(VoReportTest, TwoReportsGiveTwoDocuments) {
  VoReport();
  AddValue("3.9.4", FirstSpeciality(4), "2");
  // The report reads the grid queries, which do not show the added value until they are reopened.
  ReopenVoGridQueries();
  const DocxDocument second = VoReport();
  ASSERT_EQ(desktop.opened.size(), 2u);
  EXPECT_NE(desktop.opened[0], desktop.opened[1]);
  // Reads the first file again after the second report, to show that it was not overwritten.
  EXPECT_EQ(ReadDocx(desktop.opened[0]).rows.size(), 117u);
  ASSERT_EQ(second.rows.size(), 118u);
  // Index 66 is the 67th row, directly after the sub-heading.
  EXPECT_EQ(second.rows[66][3].content.text, "2");  // below sub-heading 66, QV_3_9_4
}
