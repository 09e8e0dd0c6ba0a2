/*
 * Runs the ВО export against a test database and reads the saved workbook back to compare its
 * cells. The fixture stores one organisation and a full set of single values before each test; a
 * test adds indicator values where it needs them, exports into a temporary folder and opens the
 * result. The sheet has two blocks: the indicator rows from row 1, then an unwritten row, then the
 * single values. Two indicator rows therefore put the second block at row 4, and none put it at
 * row 2.
 */
#include "vo/vo_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/tdm.h"
#include "office/export_frame.h"
#include "office/xlsx/sheet_test_folder.h"
#include "office/xlsx/xlsx_read_back.h"
#include "support/fakes.h"
#include "support/test_program_folder.h"

namespace {
// The leading zero would be lost if the INN were written as a number, which is why the format of
// its cell is checked too.
constexpr const char* kInn = "0123456789";
constexpr const char* kHead = "Иванов И.И.";
// Block 1 holds organisation name, address, head, INN, indicator number, speciality code, level
// and value, so E is the number and H the value.
const std::vector<std::string> kIndicatorColumns = {"A", "B", "C", "D", "E", "F", "G", "H"};
const std::vector<std::string> kSingleValueColumns = {"A", "B", "C"};
// PokazVPO's value columns in order, with the indicator number each is exported under.
const std::vector<std::pair<std::string, std::string>> kSingleValues = {
    {"1_1", "1.1"},   {"1_2", "1.2"},   {"1_3", "1.3"},   {"1_4", "1.4"},   {"2_3", "2.3"},
    {"6_1", "6.1"},   {"6_2", "6.2"},   {"6_3", "6.3"},   {"7_1", "7.1"},   {"7_2", "7.2"},
    {"7_3", "7.3"},   {"7_4", "7.4"},   {"8_1", "8.1"},   {"8_2", "8.2"},   {"9_3", "9.3"},
    {"10_1", "10.1"}, {"10_2", "10.2"}, {"10_3", "10.3"}, {"11_1", "11.1"}, {"11_2", "11.2"},
    {"11_3", "11.3"}, {"12_1", "12.1"}, {"12_2", "12.2"}, {"12_3", "12.3"}, {"13_1", "13.1"},
    {"13_2", "13.2"}};

// A value as typed, as a reader sees it, and its cell type ("" is a number).
struct StoredValue {
  std::string typed, text, type;
};

// Distinct values for the 26 single values, numbers and texts in turn.
StoredValue SingleValue(size_t i) {
  const std::string n = std::to_string(i + 1);
  // With n = i + 1 the first four values are "1", "2,5", "03" and "4 чел". The comma comes back as
  // a point, 2.5, while a leading zero or a word keeps the value a text.
  switch (i % 4) {
    case 0:
      return {n, n, ""};
    case 1:
      return {n + ",5", n + ".5", ""};
    case 2:
      return {"0" + n, "0" + n, "s"};
    default:
      return {n + " чел", n + " чел", "s"};
  }
}

class VoExportTest : public testing::Test {
 protected:
  // The organisation is posted before the single-value row that refers to it by INN. Both are
  // posted, so they survive the re-open that the export does.
  void SetUp() override {
    DM.Connect(program.DatabasePath(), DatabasePasswordSetting());
    DM.OpenTables();
    DM.TOrg.Insert();
    DM.TOrg.SetFieldText("Name_org", "ФГБОУ ВО «Университет»");
    DM.TOrg.SetFieldText("Adress", "г. Москва, ул. Ленина, 1");
    DM.TOrg.SetFieldText("Director", kHead);
    DM.TOrg.SetFieldText("INN", kInn);
    DM.TOrg.Post();
    DM.TPokaz_VPO.Insert();
    DM.TPokaz_VPO.SetFieldText("FK_Org", kInn);
    for (size_t i = 0; i < kSingleValues.size(); ++i) {
      DM.TPokaz_VPO.SetFieldText(kSingleValues[i].first, SingleValue(i).typed);
    }
    DM.TPokaz_VPO.Post();
  }

  // Speciality and level are fixed, so the rows differ only in what a test passes.
  void AddIndicatorValue(const std::string& org, const std::string& number,
                         const std::string& value) {
    DM.TOsnPokaz_VPO.Insert();
    DM.TOsnPokaz_VPO.SetFieldText("FK_Org", org);
    DM.TOsnPokaz_VPO.SetFieldText("FK_Spec", "01.03.02");
    DM.TOsnPokaz_VPO.SetFieldInt("FK_Uroven", 1);
    DM.TOsnPokaz_VPO.SetFieldText("FK_Nomer_Pokazatel", number);
    DM.TOsnPokaz_VPO.SetFieldText("Znachenie", value);
    DM.TOsnPokaz_VPO.Post();
  }

  // `inn` plays the INN the profile shows, which may differ from the stored one. The returned path
  // is composed from the same arguments, not looked up in the folder.
  std::string Export(const std::string& inn = kInn) {
    RunVoExport(DM, messages, program.Path(), out.Path().string(), inn, kHead);
    return ExportFileName(out.Path().string(), "vo_", inn, kHead);
  }

  // Block 2 from `firstRow`: the profile's INN and the number as texts, the value as typed.
  static void ExpectSingleValues(const XlsxReadBack& saved, int firstRow, const std::string& inn) {
    // The 26 values take consecutive rows: from row 4 the last one, i = 25, stands in row 29.
    for (size_t i = 0; i < kSingleValues.size(); ++i) {
      const int row = firstRow + static_cast<int>(i);
      const StoredValue value = SingleValue(i);
      EXPECT_EQ(saved.RowTexts(row, kSingleValueColumns),
                (std::vector<std::string>{inn, kSingleValues[i].second, value.text}))
          << row;
      EXPECT_TRUE(saved.Find("A" + std::to_string(row))->textFormat) << row;
      EXPECT_TRUE(saved.Find("B" + std::to_string(row))->textFormat) << row;
      // The value cell has no text format even where it holds a text: "03" is of type "s" but
      // keeps the general format.
      const XlsxReadBack::Cell* cell = saved.Find("C" + std::to_string(row));
      EXPECT_FALSE(cell->textFormat) << row;
      EXPECT_EQ(cell->type, value.type) << row;
    }
  }

  TestProgramFolder program;
  SheetTestFolder out;
  TDM DM;
  ScriptedMessages messages;
};

TEST_F(VoExportTest, WithoutIndicatorValuesRowOneStaysEmpty) {
  const std::string file = Export();

  ASSERT_EQ(messages.Texts(), std::vector<std::string>{"Выгрузка сохранена\r" + file});
  // The head's initials end in a point and the extension brings its own, hence two points before
  // qrx.
  EXPECT_EQ(out.Names(), std::vector<std::string>{"vo_0123456789_Иванов И.И..qrx"});
  const XlsxReadBack saved(file);
  // Rows 2 to 27 are expected; row 1 is missing from the list because nothing is written there.
  std::vector<int> rows(kSingleValues.size());
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i) + 2;
  EXPECT_EQ(saved.RowNumbers(), rows);
  ExpectSingleValues(saved, 2, kInn);
}

TEST_F(VoExportTest, WritesIndicatorRowsThenAnEmptyRowThenTheSingleValues) {
  AddIndicatorValue(kInn, "2.1", "12");
  AddIndicatorValue(kInn, "3.1", "007");
  AddIndicatorValue("1111111111", "4.1", "99");  // under an earlier INN: not exported

  // The profile shows an INN not yet saved: block 2 takes it, block 1 the stored one.
  const std::string profileInn = "9876543210";
  const XlsxReadBack saved(Export(profileInn));

  // Row 3, the gap between the blocks, must be missing: 1, 2, then 4 to 29.
  std::vector<int> rows = {1, 2};
  for (int row = 4; row < 4 + static_cast<int>(kSingleValues.size()); ++row) rows.push_back(row);
  EXPECT_EQ(saved.RowNumbers(), rows);

  std::vector<std::vector<std::string>> indicatorRows = {saved.RowTexts(1, kIndicatorColumns),
                                                         saved.RowTexts(2, kIndicatorColumns)};
  // The order in which the query returns the two rows is not part of the check, so they are sorted
  // by column E, the indicator number.
  std::sort(indicatorRows.begin(), indicatorRows.end(),
            [](const auto& a, const auto& b) { return a[4] < b[4]; });
  for (const auto& [row, number, value] : {std::tuple{0, "2.1", "12"}, {1, "3.1", "007"}}) {
    const std::vector<std::string> expected = {"ФГБОУ ВО «Университет»",
                                               "г. Москва, ул. Ленина, 1",
                                               kHead,
                                               kInn,
                                               number,
                                               "01.03.02",
                                               "1",
                                               value};
    EXPECT_EQ(indicatorRows[row], expected);
  }
  for (int row : {1, 2}) {
    for (const std::string& column : kIndicatorColumns) {
      const XlsxReadBack::Cell* cell = saved.Find(column + std::to_string(row));
      ASSERT_NE(cell, nullptr) << column << row;
      const bool valueColumn = column == "H";
      EXPECT_EQ(cell->textFormat, !valueColumn) << column << row;
      if (!valueColumn) {
        EXPECT_EQ(cell->type, "s") << column << row;
      }
    }
  }
  // The value column holds a number where the text reads as one.
  const int rowOfTwelve = saved.Find("E1")->text == "2.1" ? 1 : 2;
  // The unsorted sheet may have "12" in row 1 or 2, and 3 - rowOfTwelve is the other row, where
  // "007" must stay a text.
  EXPECT_EQ(saved.Find("H" + std::to_string(rowOfTwelve))->type, "");
  EXPECT_EQ(saved.Find("H" + std::to_string(3 - rowOfTwelve))->type, "s");
  ExpectSingleValues(saved, 4, profileInn);
}

TEST_F(VoExportTest, ExportsTheStoredSingleValueNotTheTypedOne) {
  // The edit is left unposted on purpose: the export re-opens the table, which drops "555" and
  // brings back the stored "1".
  DM.TPokaz_VPO.Edit();
  DM.TPokaz_VPO.SetFieldText("1_1", "555");

  const XlsxReadBack saved(Export());

  EXPECT_EQ(saved.Find("C2")->text, SingleValue(0).text);
  EXPECT_EQ(DM.TPokaz_VPO.State(), DatasetState::Browse);
  EXPECT_EQ(DM.TPokaz_VPO.FieldTextByName("1_1"), SingleValue(0).typed);
}

TEST_F(VoExportTest, EmptyFolderIsToldBeforeAnythingIsWritten) {
  AddIndicatorValue(kInn, "2.1", "12");
  DM.TPokaz_VPO.Edit();
  DM.TPokaz_VPO.SetFieldText("1_1", "555");
  std::filesystem::remove(program.Path() + "Vigruzka");  // opening it would now fail

  // The empty string is the folder not yet chosen. A single message proves that the folder is
  // checked before the removed template is needed.
  RunVoExport(DM, messages, program.Path(), "", kInn, kHead);

  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Выберите папку для сохранения!!!"});
  EXPECT_TRUE(out.Names().empty());
  EXPECT_TRUE(DM.QVigruzkaVPO.Active());
  EXPECT_EQ(DM.TPokaz_VPO.State(), DatasetState::Browse);  // the re-open came first
}
}  // namespace
