/*
 * Checks the SPO report as a whole: the text around the table, the single-value rows, the messages
 * to the user and the documents handed to the desktop. Most tests call Report() from the fixture
 * and inspect the document it returns; the failure cases look at the recorded messages and at what
 * was opened. Without added records the table has 89 rows, and fixed row numbers equal table row
 * numbers.
 */
#include <filesystem>

#include "report_checks.h"
#include "report_fixture.h"

namespace {
// The carriage return is part of the expected text and counts as one character in the lengths
// checked below.
const std::string kWaitMessage = "Подождите!!!\rИдет процесс формирования отчета!!!";
const std::string kCompletionMessage = "Отчет сформирован!!!\rОтформатируйте его и распечатайте!!!";
}  // namespace

TEST_F(ReportTest, TitleBlockNamesTheFormAndTheOrganisationInTimesNewRoman14) {
  const DocxDocument document = Report();
  EXPECT_EQ(document.headerText, std::string("КЦП-СПО(ВО) 2019/2020 - ") + kShortName);
  const std::vector<TitleLine> lines = {
      {"Форма IV.6а", true, false},
      {"ПЕРЕЧЕНЬ", true, true},
      {"показателей деятельности образовательной организации, реализующей", false, true},
      {"образовательные программы среднего профессионального образования", false, true},
      {kOrganisationName, false, true},
  };
  // An ASSERT inside the helper ends only the helper. This wrapper ends the test too, so the index
  // below is not reached when the number of lines is wrong.
  ASSERT_NO_FATAL_FAILURE(ExpectTitleBlock(document, lines));
  // "IV" in Latin letters, the final "а" Cyrillic.
  EXPECT_EQ(NonEmpty(document.beforeTable)[0].text, "Форма \x49\x56.6\xD0\xB0");
}

TEST_F(ReportTest, SignatureBlockFollowsTheTableWithItsBlanksAndUnderscores) {
  const DocxDocument document = Report();
  const std::vector<DocxParagraph> signature = NonEmpty(document.afterTable);
  ASSERT_EQ(signature.size(), 3u);
  // The 31 characters of text and 35 trailing blanks give the 66 checked next. Counting bytes
  // would give more, as each Cyrillic letter takes two.
  EXPECT_EQ(signature[0].text, "Руководитель участника конкурса" + std::string(35, ' '));
  EXPECT_EQ(CharacterCount(signature[0].text), 66u);
  const std::string line2 = "(или уполномоченное лицо)          _________________  / ";
  EXPECT_EQ(CharacterCount(line2), 56u);
  EXPECT_EQ(signature[1].text, line2 + kDirector);
  EXPECT_EQ(signature[2].text, std::string(24, ' ') + "МП");
  EXPECT_EQ(CharacterCount(signature[2].text), 26u);
}

TEST_F(ReportTest, AnOrganisationWithoutNameOrHeadStillGetsItsLines) {
  dm.TOrg.Edit();
  dm.TOrg.SetFieldText("Name_org", "");
  dm.TOrg.SetFieldText("Director", "");
  dm.TOrg.Post();
  const DocxDocument document = Report();
  // One less than the five lines of the full title block, because NonEmpty drops a paragraph
  // without text.
  EXPECT_EQ(NonEmpty(document.beforeTable).size(), 4u);
  const std::vector<DocxParagraph> signature = NonEmpty(document.afterTable);
  ASSERT_EQ(signature.size(), 3u);
  EXPECT_EQ(signature[1].text, "(или уполномоченное лицо)          _________________  / ");
}

TEST_F(ReportTest, ValueRowsShowTheFieldTextsAsGiven) {
  // The three texts belong to table rows 80, 81 and 86. The decimal comma must come through
  // unchanged, and the empty text must still leave a row of four cells.
  const DocxDocument document = Report({"45,6", "", "1200"});
  struct Value {
    int tableRow;
    const char *label, *unit, *value;
  };
  for (const Value& v :
       {Value{80, "средняя заработная плата педагогических работников образовательной организации",
              "тыс.руб.", "45,6"},
        Value{81, "среднемесячный доход от трудовой деятельности в Вельдорском крае", "тыс.руб.",
              ""},
        Value{86,
              "площадь крытых спортивных сооружений, находящихся на праве собственности и (или) в "
              "оперативном управлении",
              "м2", "1200"}}) {
    const std::vector<DocxCell>& row = document.rows[v.tableRow - 1];
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[1].content.text, v.label);
    EXPECT_EQ(row[2].content.text, v.unit);
    EXPECT_EQ(row[3].content.text, v.value);
  }
  // Indicator 10 has no sub-heading: its value rows follow its title directly.
  EXPECT_EQ(document.rows[78][0].content.text, "10");
}

TEST_F(ReportTest, TellsTheUserToWaitAndThenThatTheReportIsReady) {
  Report();
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].kind, ScriptedMessages::Kind::Information);
  EXPECT_EQ(messages.shown[0].text, kWaitMessage);
  EXPECT_EQ(CharacterCount(kWaitMessage), 48u);
  EXPECT_EQ(messages.shown[1].kind, ScriptedMessages::Kind::Information);
  EXPECT_EQ(messages.shown[1].text, kCompletionMessage);
  EXPECT_EQ(CharacterCount(kCompletionMessage), 57u);
}

// Both messages come while the document is still hidden.
TEST_F(ReportTest, TheDocumentIsShownOnlyAfterTheCompletionMessage) {
  struct WatchingMessages : ScriptedMessages {
    explicit WatchingMessages(const FakeDesktop& d) : desktop(d) {}
    void Information(const std::string& text) override {
      // Notes how many documents were open when each message came; the call to the base class
      // keeps the normal recording.
      documentsShown.push_back(desktop.opened.size());
      ScriptedMessages::Information(text);
    }
    const FakeDesktop& desktop;
    std::vector<size_t> documentsShown;
  } watching(desktop);
  // Called directly because Report() would pass the fixture's own messages object instead of the
  // watching one.
  RunSpoReport(dm, watching, desktop, folder.Path(), kShortName, {});
  // Nothing was open at either message, yet one document is open at the end, so opening comes
  // last.
  EXPECT_EQ(watching.documentsShown, (std::vector<size_t>{0, 0}));
  EXPECT_EQ(desktop.opened.size(), 1u);
}

TEST_F(ReportTest, TwoReportsGiveTwoDocuments) {
  Report();
  AddRecord("1", 2, FirstProgramme(2), "4");
  // Without this the second report would not be sure to see the new record, since the grid queries
  // hold what they read earlier.
  ReopenGridQueries();
  const DocxDocument second = Report();
  ASSERT_EQ(desktop.opened.size(), 2u);
  EXPECT_NE(desktop.opened[0], desktop.opened[1]);
  // The first file is read only after the second report, which proves that it was not overwritten:
  // it still lacks the added record.
  EXPECT_EQ(ReadDocx(desktop.opened[0]).rows.size(), 89u);
  EXPECT_EQ(second.rows.size(), 90u);
}

TEST_F(ReportTest, AMissingTemplateEndsTheReportAfterTheWaitMessage) {
  std::filesystem::remove(folder.Path() + "Pril.doc");
  EXPECT_THROW(Report(), std::runtime_error);  // nothing was shown
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].text, kWaitMessage);
  EXPECT_EQ(messages.shown[1].kind, ScriptedMessages::Kind::Error);
  EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(ReportTest, WithoutAProgramForDocumentsOnlyTheInstallMessageIsShown) {
  desktop.canOpen = false;
  EXPECT_THROW(Report(), std::runtime_error);
  // A single message means that the check for a program comes before the wait message.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Установите пакет MS Office или приложение MS Word");
}
