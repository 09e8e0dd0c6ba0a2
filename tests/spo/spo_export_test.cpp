#include "spo/spo_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/tdm.h"
#include "office/export_frame.h"
#include "office/package/office_error.h"
#include "office/xlsx/sheet_test_folder.h"
#include "office/xlsx/xlsx_read_back.h"
#include "support/fakes.h"
#include "support/test_program_folder.h"

namespace {
// Starts with a zero on purpose, since storing it as a number would lose that digit.
constexpr const char* kInn = "0123456789";
constexpr const char* kHead = "Иванов И.И.";
const std::vector<std::string> kIndicatorColumns = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
// The INN, the indicator number and the value.
const std::vector<std::string> kSingleValueColumns = {"A", "B", "C"};

class SpoExportTest : public testing::Test {
 protected:
  void SetUp() override {
    DM.Connect(program.DatabasePath(), DatabasePasswordSetting());
    DM.OpenTables();
  }

  void AddOrganisation() {
    DM.TOrg.Insert();
    DM.TOrg.SetFieldText("Name_org", "ГБПОУ «Колледж № 1»");
    DM.TOrg.SetFieldText("Adress", "г. Москва, ул. Ленина, 1");
    DM.TOrg.SetFieldText("Director", kHead);
    DM.TOrg.SetFieldText("INN", kInn);
    DM.TOrg.Post();
  }

  // A value of indicator `number` for the first programme of type 1 ("05.01.01").
  void AddIndicatorValue(const std::string& number, const std::string& value) {
    DM.TPokaz_Org.Insert();
    DM.TPokaz_Org.SetFieldText("FK_Org", kInn);
    DM.TPokaz_Org.SetFieldText("FK_Nomer_Pokazat", number);
    DM.TPokaz_Org.SetFieldInt("FK_Spec", 1);
    DM.TPokaz_Org.SetFieldText("FK_Tip_Spec", "1");
    DM.TPokaz_Org.SetFieldText("Znachenie", value);
    DM.TPokaz_Org.SetFieldText("God_Ycheta", "2018");
    DM.TPokaz_Org.Post();
  }

  void AddSingleValue(const std::string& number, const std::string& value) {
    DM.TDop_Pokaz.Insert();
    DM.TDop_Pokaz.SetFieldText("FK_Org", kInn);
    DM.TDop_Pokaz.SetFieldText("FK_Nomer_Pokazat", number);
    DM.TDop_Pokaz.SetFieldText("Znachenie", value);
    DM.TDop_Pokaz.SetFieldText("God_Ycheta", "2018");
    DM.TDop_Pokaz.Post();
  }

  // Returns the path computed by ExportFileName, not one reported by the export, so reading the
  // file back also checks that both agree on the name.
  std::string Export(const std::string& headName = kHead) {
    RunSpoExport(DM, messages, program.Path(), out.Path().string(), kInn, headName);
    return ExportFileName(out.Path().string(), "spo_", kInn, headName);
  }

  // Members are destroyed in reverse order, so DM goes before the program folder that holds its
  // database.
  TestProgramFolder program;
  SheetTestFolder out;
  TDM DM;
  ScriptedMessages messages;
};

TEST_F(SpoExportTest, WritesBothBlocksWithOneEmptyRowBetween) {
  AddOrganisation();
  AddIndicatorValue("2.1", "12");
  AddIndicatorValue("1", "4,5");
  AddSingleValue("10.1", "7");
  AddSingleValue("11.2", "0,25");

  const std::string file = Export();

  ASSERT_EQ(messages.Texts(), std::vector<std::string>{"Выгрузка сохранена\r" + file});
  // The head's name ends with a point and the extension brings its own, hence the two points.
  EXPECT_EQ(out.Names(), std::vector<std::string>{"spo_0123456789_Иванов И.И..qrx"});
  const XlsxReadBack saved(file);
  // Two indicator rows, an empty row 3, then two single values. In general the second block starts
  // at n + 2 for n indicator rows, here 4.
  EXPECT_EQ(saved.RowNumbers(), (std::vector<int>{1, 2, 4, 5}));

  const std::string organisation[] = {"ГБПОУ «Колледж № 1»", "г. Москва, ул. Ленина, 1", kHead,
                                      kInn};
  std::vector<std::vector<std::string>> indicatorRows = {saved.RowTexts(1, kIndicatorColumns),
                                                         saved.RowTexts(2, kIndicatorColumns)};
  // The test does not depend on the order of rows within a block, so they are sorted by column E,
  // the indicator number.
  std::sort(indicatorRows.begin(), indicatorRows.end(),
            [](const auto& a, const auto& b) { return a[4] < b[4]; });
  for (const auto& [row, number, value] : {std::tuple{0, "1", "4.5"}, std::tuple{1, "2.1", "12"}}) {
    const std::vector<std::string> expected = {organisation[0],
                                               organisation[1],
                                               organisation[2],
                                               organisation[3],
                                               number,
                                               number,
                                               "05.01.01",
                                               "1",
                                               value};
    EXPECT_EQ(indicatorRows[row], expected);
  }

  std::vector<std::vector<std::string>> singleRows = {saved.RowTexts(4, kSingleValueColumns),
                                                      saved.RowTexts(5, kSingleValueColumns)};
  // The INN is the same in both rows, so the sort falls to the indicator number.
  std::sort(singleRows.begin(), singleRows.end());
  EXPECT_EQ(singleRows,
            (std::vector<std::vector<std::string>>{{kInn, "10.1", "7"}, {kInn, "11.2", "0.25"}}));
  // The export leaves both queries open when it is done.
  EXPECT_TRUE(DM.QVigruzka.Active());
  EXPECT_TRUE(DM.QVigDop.Active());
}

TEST_F(SpoExportTest, TextFormatOnEveryColumnButTheValue) {
  AddOrganisation();
  AddIndicatorValue("2.1", "12");
  AddSingleValue("10.1", "7");

  const XlsxReadBack saved(Export());

  for (const std::string& column : kIndicatorColumns) {
    const XlsxReadBack::Cell* cell = saved.Find(column + "1");
    ASSERT_NE(cell, nullptr) << column;
    const bool valueColumn = column == "I";
    EXPECT_EQ(cell->textFormat, !valueColumn) << column;
    EXPECT_EQ(cell->type, valueColumn ? "" : "s") << column;
  }
  EXPECT_EQ(saved.Find("D1")->text, kInn);  // the leading zero stays
  EXPECT_EQ(saved.Find("H1")->text, "1");   // a text, though it reads as a number
  // With one indicator row the second block starts at 1 + 2 = 3. Here the value is in C, the one
  // column without the text format.
  for (const std::string& column : kSingleValueColumns) {
    EXPECT_EQ(saved.Find(column + "3")->textFormat, column != "C") << column;
  }
  EXPECT_EQ(saved.Find("C3")->type, "");
}

TEST_F(SpoExportTest, ValueColumnHoldsNumbersAndTexts) {
  AddOrganisation();
  // typed value → the stored text and its cell type ("" is a number)
  const std::vector<std::tuple<std::string, std::string, std::string>> values = {
      {"007", "007", "s"},
      {"1,,2", "1,,2", "s"},
      {"abc", "abc", "s"},
      {"=1+1", "=1+1", "s"},
      {",5", "0.5", ""}};
  std::vector<std::pair<std::string, std::string>> expected;
  for (const auto& [typed, stored, type] : values) {
    AddIndicatorValue("2.1", typed);
    expected.emplace_back(stored, type);
  }

  const XlsxReadBack saved(Export());

  std::vector<std::pair<std::string, std::string>> written;
  for (size_t row = 1; row <= values.size(); ++row) {
    const XlsxReadBack::Cell* cell = saved.Find("I" + std::to_string(row));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->hasFormula);
    written.emplace_back(cell->text, cell->type);
  }
  // All five rows have the same indicator number, so only the pairs of text and type are compared,
  // in any order.
  std::sort(written.begin(), written.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(written, expected);
}

TEST_F(SpoExportTest, WithoutIndicatorRowsBlockTwoStartsAtRowTwo) {
  AddOrganisation();
  AddSingleValue("10.1", "7");
  AddSingleValue("10.2", "8");
  // The separating row is kept even with nothing above it: 0 + 2 gives row 2 as the start.
  EXPECT_EQ(XlsxReadBack(Export()).RowNumbers(), (std::vector<int>{2, 3}));
}

TEST_F(SpoExportTest, WithoutSingleValuesTheFileEndsAfterBlockOne) {
  AddOrganisation();
  AddIndicatorValue("2.1", "12");
  const XlsxReadBack saved(Export());
  EXPECT_EQ(saved.RowNumbers(), std::vector<int>{1});
  // Ends at row 1, so the separating row leaves no trace when no second block follows.
  EXPECT_EQ(saved.Dimension(), "A1:I1");
}

TEST_F(SpoExportTest, EmptyFolderIsToldBeforeTheTemplateIsOpened) {
  AddOrganisation();
  AddIndicatorValue("2.1", "12");
  std::filesystem::remove(program.Path() + "Vigruzka");  // opening it would now fail

  // Called directly, because Export always passes the output folder. With the template gone, any
  // attempt to open it would throw instead of showing this message.
  RunSpoExport(DM, messages, program.Path(), "", kInn, kHead);

  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Выберите папку для сохранения!!!"});
  EXPECT_TRUE(DM.QVigruzka.Active());
  EXPECT_TRUE(DM.QVigDop.Active());
}

TEST_F(SpoExportTest, HeadsNameCannotLeadOutOfTheFolder) {
  AddOrganisation();
  AddSingleValue("10.1", "7");
  // Each ".." and each "/" turns into one underscore, so "../../" gives four, after the one that
  // separates the INN. Single points, as in the initials, stay.
  const std::string file = Export("../../Петров/П.П.");
  EXPECT_EQ(std::filesystem::path(file).parent_path(), out.Path());
  EXPECT_EQ(out.Names(), std::vector<std::string>{"spo_0123456789_____Петров_П.П..qrx"});
}

TEST_F(SpoExportTest, FailuresThrowAndLeaveNoFile) {
  AddOrganisation();
  AddIndicatorValue("2.1", "12");
  // A folder that does not exist. The error must name the full path of the file that could not be
  // saved.
  const std::string missingFolder = (out.Path() / "absent").string();
  try {
    RunSpoExport(DM, messages, program.Path(), missingFolder, kInn, kHead);
    ADD_FAILURE();
  } catch (const OfficeError& e) {
    EXPECT_NE(std::string(e.what()).find(ExportFileName(missingFolder, "spo_", kInn, kHead)),
              std::string::npos)
        << e.what();
  }
  // Removed only now, because the first case has to get past the template and fail while saving.
  std::filesystem::remove(program.Path() + "Vigruzka");
  try {
    RunSpoExport(DM, messages, program.Path(), out.Path().string(), kInn, kHead);
    ADD_FAILURE();
  } catch (const OfficeError& e) {
    EXPECT_NE(std::string(e.what()).find(program.Path() + "Vigruzka"), std::string::npos);
  }
  // Failures reach the caller as exceptions and show no message themselves. The empty folder shows
  // that no partial file was left and that "absent" was not created.
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(out.Names().empty());
}
}  // namespace
