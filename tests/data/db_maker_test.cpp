#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/tdm.h"
#include "support/test_program_folder.h"

namespace {
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int RunMaker(const std::string& target) {
  const std::string command =
      std::string("'") + KVOTAR_MAKE_DB + "' '" + KVOTAR_DIST_DIR + "' '" + target + "' >/dev/null";
  return std::system(command.c_str());
}

TEST(DatabaseMaker, MakesAKeyedDatabaseOnlyWhereNoneIs) {
  TestProgramFolder folder;
  const std::string fresh = folder.Path() + "made/db.sqlite";
  ASSERT_EQ(RunMaker(fresh), 0);
  EXPECT_NE(FileBytes(fresh).substr(0, 15), "SQLite format 3");
  EXPECT_FALSE(std::filesystem::exists(fresh + ".new"));
  {
    TDM DM;
    DM.Connect(fresh, DatabasePasswordSetting());
    DM.OpenTables();
    EXPECT_EQ(DM.TProgr_Podg.RecordCount(), 570);
    DM.TOrg.Insert();
    DM.TOrg.SetFieldText("Name_org", "данные пользователя");
    DM.TOrg.Post();
  }
  const std::string before = FileBytes(fresh);
  ASSERT_EQ(RunMaker(fresh), 0);
  EXPECT_EQ(FileBytes(fresh), before);
}
}  // namespace
