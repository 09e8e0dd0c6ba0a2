/*
 * Checks the path ExportFileName builds from a folder, a prefix, an INN and a head's name. Table
 * cases compare whole results, covering separators, empty parts and characters that get replaced.
 * A second test feeds it overlong parts, measures the file name against NAME_MAX, has
 * EndsOnACharacter look for split UTF-8 characters, and saves a real workbook under each result.
 */
#include <gtest/gtest.h>

#include <climits>

#include "office/export_frame.h"
#include "office/xlsx/sheet_test_folder.h"
#include "office/xlsx/sheet_workbook.h"

namespace {
struct NameCase {
  std::string folder, inn, headName;
  std::string expected;
};

class ExportFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ExportFileNameTest, IsFolderSeparatorPrefixInnHeadName) {
  const NameCase& c = GetParam();
  EXPECT_EQ(ExportFileName(c.folder, "spo_", c.inn, c.headName), c.expected);
}

// The INN and the head's name are cleaned before the parts are joined: ".." inside one of them
// becomes a single "_", while the two dots formed by "И.И." and ".qrx" stay. Other replaced
// characters give one "_" each, so "\r\n" gives two.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportFileNameTest,
    testing::Values(
        // A root is followed by the prefix directly.
        NameCase{"/", "7701234567", "Иванов И.И.", "/spo_7701234567_Иванов И.И..qrx"},
        NameCase{"/home/user/out", "7701234567", "Иванов И.И.",
                 "/home/user/out/spo_7701234567_Иванов И.И..qrx"},
        // A typed trailing separator is kept, and one more follows it.
        NameCase{"/home/user/out/", "7701234567", "Иванов",
                 "/home/user/out//spo_7701234567_Иванов.qrx"},
        NameCase{"/tmp", "7701234567", "", "/tmp/spo_7701234567_.qrx"},
        NameCase{"/tmp", "", "", "/tmp/spo__.qrx"},
        // The INN and the head's name never leave the chosen folder.
        NameCase{"/tmp", "77/01", "../../etc/passwd", "/tmp/spo_77_01_____etc_passwd.qrx"},
        NameCase{"/tmp", "..", "a/..b", "/tmp/spo___a__b.qrx"},
        NameCase{"/tmp", "7701", "<>:\"\\|?*", "/tmp/spo_7701_________.qrx"},
        NameCase{"/tmp", "77\t01", "строка\r\nвторая\x7F", "/tmp/spo_77_01_строка__вторая_.qrx"},
        NameCase{"/tmp", "7701", "Петров П. П.", "/tmp/spo_7701_Петров П. П..qrx"}));

// Whether `text` ends with a whole UTF-8 character.
bool EndsOnACharacter(const std::string& text) {
  // Steps back over continuation bytes (10xxxxxx), leaving `lead` one past the last lead byte. For
  // a "€" cut to E2 82 it stops at 1: the lead byte calls for 3 bytes, only 2 are there, and the
  // result is false.
  size_t lead = text.size();
  while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80) --lead;
  if (lead == 0) return text.empty();
  const auto byte = static_cast<unsigned char>(text[lead - 1]);
  const size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
  return text.size() - (lead - 1) == length;
}

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(ExportFileName, LongPartsAreShortenedAtACharacterSoTheExportCanBeSaved) {
  struct Case {
    std::string prefix, inn, headName;
  };
  const std::vector<Case> cases = {
      {"spo_", "7701234567", Repeated("Щ", 111)},
      {"vo_", "7701234567", Repeated("Ж", 200)},  // an odd number of bytes left for the name
      {"spo_", "770123456789", Repeated("я", 120) + "!"},
      {"vo_", Repeated("7", 300), "Иванов"},
      {"spo_", "7701", Repeated("€", 100)},
  };
  SheetTestFolder folder;
  SheetWorkbook workbook(KVOTAR_SHEET_TEMPLATE);
  for (const Case& c : cases) {
    const std::string name = ExportFileName(folder.Path().string(), c.prefix, c.inn, c.headName);
    const std::string file = name.substr(folder.Path().string().size() + 1);
    // Cutting at a whole character can leave up to 2 bytes unused, as the longest character here
    // takes 3. With vo_ and a 10-digit INN 221 bytes remain for the name, so 110 two-byte letters
    // fit and the file name has 238.
    EXPECT_GE(file.size(), size_t{NAME_MAX} - 16 - 2) << file;
    EXPECT_LE(file.size(), size_t{NAME_MAX} - 16) << file;
    EXPECT_EQ(file.rfind(c.prefix + c.inn.substr(0, 100), 0), 0u) << file;
    EXPECT_EQ(file.substr(file.size() - 4), ".qrx");
    const std::string innAndHead = file.substr(0, file.size() - 4);
    EXPECT_TRUE(EndsOnACharacter(innAndHead.substr(0, innAndHead.rfind('_')))) << file;
    EXPECT_TRUE(EndsOnACharacter(innAndHead)) << file;
    workbook.SaveAs(name);
  }
  EXPECT_EQ(folder.Names().size(), cases.size());
  // A name that fits stays whole: 239 bytes with spo_, a 10-digit INN and .qrx.
  const std::string head = Repeated("Щ", 110);
  EXPECT_EQ(ExportFileName("/tmp", "spo_", "7701234567", head),
            "/tmp/spo_7701234567_" + head + ".qrx");
}

}  // namespace
