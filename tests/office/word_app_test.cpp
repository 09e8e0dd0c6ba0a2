/*
 * Exercises the path from a Word template to a document shown to the user. OpenAnnexedForm does it
 * in one call, while OpenWordTemplate returns a WordApp whose document stays hidden until
 * MakeVisible writes it and hands it to the desktop. The fixture's fakes record messages and
 * opened paths, and DocxReadBack reads the written files to check header and body. Failures are
 * covered as well: no word processor, a document that will not open, and templates that are
 * missing or unreadable.
 */
#include "office/word_app.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "office/docx/documents_folder.h"
#include "office/docx/docx_read_back.h"
#include "office/open_annexed_form.h"
#include "office/package/office_error.h"
#include "services/annexed_forms.h"
#include "support/fakes.h"
#include "support/test_program_folder.h"

namespace {
namespace fs = std::filesystem;

constexpr char kNoWordProcessor[] = "Установите пакет MS Office или приложение MS Word";
constexpr char kShortName[] = "ГБПОУ «Колледж связи»";

class WordAppTest : public ::testing::Test {
 protected:
  TestProgramFolder program;
  ScriptedMessages messages;
  FakeDesktop desktop;
};

TEST(DocumentHeaderText, IsThePrefixAndTheShortNameAsGiven) {
  // The short name is not trimmed: the prefix ends in a space, so " Колледж " yields two spaces
  // after the dash.
  EXPECT_EQ(DocumentHeaderText(""), "КЦП-СПО(ВО) 2019/2020 - ");
  EXPECT_EQ(DocumentHeaderText(" Колледж "), "КЦП-СПО(ВО) 2019/2020 -  Колледж ");
}

TEST_F(WordAppTest, EveryAnnexedFormOpensANewDocumentWithTheHeaderAndTheFormsContent) {
  for (const AnnexedForm& form : kAnnexedForms) {
    for (const char* relativeTemplate : {form.spoTemplate, form.voTemplate}) {
      // Emptied for each template, so that exactly one entry is expected and opened[0] belongs to
      // this call.
      desktop.opened.clear();
      OpenAnnexedForm(messages, desktop, program.Path(), kShortName, relativeTemplate);
      ASSERT_EQ(desktop.opened.size(), 1u) << relativeTemplate;
      const fs::path opened = desktop.opened[0];
      EXPECT_EQ(opened.parent_path(), fs::path(GeneratedDocumentsFolder()));
      EXPECT_EQ(opened.extension(), ".docx");
      DocxReadBack back(opened.string());
      EXPECT_EQ(back.PrimaryHeaderText(), DocumentHeaderText(kShortName));
      EXPECT_EQ(TextOf(back.Body()).rfind(form.caption, 0), 0u) << relativeTemplate;
      // The documents go to the folder for generated files, not into the test's program folder, so
      // the test deletes them itself.
      fs::remove(opened);
    }
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WordAppTest, TwoPressesGiveTwoDocuments) {
  const AnnexedForm& form = kAnnexedForms[0];
  OpenAnnexedForm(messages, desktop, program.Path(), "", form.spoTemplate);
  OpenAnnexedForm(messages, desktop, program.Path(), "", form.spoTemplate);
  ASSERT_EQ(desktop.opened.size(), 2u);
  // The same form and the same header must still get separate files, or the second press would
  // overwrite a document the user may be editing.
  EXPECT_NE(desktop.opened[0], desktop.opened[1]);
  for (const std::string& path : desktop.opened) {
    DocxReadBack back(path);
    EXPECT_EQ(back.PrimaryHeaderText(), "КЦП-СПО(ВО) 2019/2020 - ");
  }
}

TEST_F(WordAppTest, WithoutAWordProcessorOnlyTheMessageIsShown) {
  desktop.canOpen = false;
  OpenAnnexedForm(messages, desktop, program.Path(), kShortName, kAnnexedForms[1].voTemplate);
  EXPECT_EQ(OpenWordTemplate(messages, desktop, program.Path(), "Pril.doc", kShortName,
                             std::string("Подождите!!!")),
            nullptr);
  // Each call adds just the one message. The wait text passed to OpenWordTemplate is absent, so
  // the check for a word processor comes before it.
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kNoWordProcessor, kNoWordProcessor}));
  EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(WordAppTest, OpenWordTemplateShowsTheWaitMessageAndWritesTheHeader) {
  const std::unique_ptr<WordApp> word = OpenWordTemplate(
      messages, desktop, program.Path(), "Pril.doc", kShortName, std::string("Подождите!!!"));
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Подождите!!!"}));
  EXPECT_EQ(word->ActiveDocument().PrimaryHeaderText(), DocumentHeaderText(kShortName));
  EXPECT_TRUE(desktop.opened.empty());  // hidden until made visible
  const std::string path = word->MakeVisible();
  EXPECT_EQ(desktop.opened, (std::vector<std::string>{path}));
}

TEST_F(WordAppTest, ShownDocumentsAreTheUsersAloneInAFolderOfTheirOwn) {
  const std::unique_ptr<WordApp> word =
      OpenWordTemplate(messages, desktop, program.Path(), "Pril.doc", kShortName);
  const std::string path = word->MakeVisible();
  const std::string folder = fs::path(path).parent_path().string();
  struct stat info;
  // lstat does not follow links, so a symbolic link in place of the folder would show up as a link
  // and fail the next check.
  ASSERT_EQ(lstat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));  // not a link
  EXPECT_EQ(info.st_uid, geteuid());
  // Only the owner may list or enter the folder; the document itself is 0600 below.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_NE(fs::path(folder).filename(), "kvotar-documents");  // no name others can take first
  ASSERT_EQ(lstat(path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Asking again gives the folder already in use, not a new one.
  EXPECT_EQ(GeneratedDocumentsFolder(), folder);
}

TEST_F(WordAppTest, ADocumentNothingCouldOpenIsReportedWithWhereItWasWritten) {
  // Unlike canOpen = false, which stops the work before a document is made, this lets the document
  // be written and fails only the attempt to open it.
  desktop.opens = false;
  const std::unique_ptr<WordApp> word =
      OpenWordTemplate(messages, desktop, program.Path(), "Pril.doc", kShortName);
  const std::string path = word->MakeVisible();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, ScriptedMessages::Kind::Error);
  EXPECT_EQ(messages.shown[0].text,
            "Не удалось открыть документ: не запустилась программа для документов Word. "
            "Документ сохранён в файле:\r" +
                path);
  // The file named in the message must exist and be complete, as it is all the user has left.
  EXPECT_EQ(DocxReadBack(path).PrimaryHeaderText(), DocumentHeaderText(kShortName));
}

TEST_F(WordAppTest, MissingOrLegacyTemplateThrowsNamingTheFile) {
  // Path() ends with a separator, so relative names are appended directly.
  fs::remove(program.Path() + "Pril/F1.doc");
  // Overwrites the second template with bytes that are not a zip package, while its name stays the
  // same. One file is now missing and the other unreadable, and both must end in an OfficeError
  // holding the full path.
  std::ofstream(program.Path() + "Pril/F2_1.doc", std::ios::binary)
      << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) << std::string(512, '\0');
  for (const char* relativeTemplate : {"Pril/F1.doc", "Pril/F2_1.doc"}) {
    try {
      OpenAnnexedForm(messages, desktop, program.Path(), kShortName, relativeTemplate);
      ADD_FAILURE() << relativeTemplate;
    } catch (const OfficeError& error) {
      EXPECT_NE(std::string(error.what()).find(program.Path() + relativeTemplate),
                std::string::npos)
          << error.what();
    }
  }
  // The error comes before anything is handed to the desktop.
  EXPECT_TRUE(desktop.opened.empty());
}

TEST(WordApp, ActiveDocumentBeforeAnyDocumentThrows) {
  ScriptedMessages messages;
  FakeDesktop desktop;
  // Constructing a WordApp creates no document; both calls need one and throw instead of returning
  // something empty.
  WordApp word(messages, desktop);
  EXPECT_THROW(word.ActiveDocument(), OfficeError);
  EXPECT_THROW(word.MakeVisible(), OfficeError);
}
}  // namespace
