#include <gtest/gtest.h>

#include "office/export_frame.h"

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
}  // namespace
