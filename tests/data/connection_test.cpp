#include "data/connection.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "data/db_error.h"
#include "data/statement.h"
#include "data/tdm.h"
#include "support/test_program_folder.h"

namespace fs = std::filesystem;

namespace {
std::map<std::string, uintmax_t> FolderContent(const std::string& folder) {
  std::map<std::string, uintmax_t> content;
  for (const auto& entry : fs::directory_iterator(folder)) {
    content[entry.path().filename().string()] =
        entry.is_regular_file() ? fs::file_size(entry.path()) : 0;
  }
  return content;
}

struct FailingOpen {
  const char* what;
  const char* file;      // relative to the program folder
  const char* contents;  // written first unless null
  const char* password;  // null: the default setting
  const char* message;   // the engine's
};

const FailingOpen kFailingOpens[] = {
    {"missing file", "absent.sqlite", nullptr, nullptr, "unable to open database file"},
    {"wrong password", "db.sqlite", nullptr, "not-the-password",
     "file is encrypted or is not a database"},
    {"not a database", "notes.sqlite", "just some text, not a database\n", nullptr,
     "file is encrypted or is not a database"},
};

TEST(Connection, FailsAtOpenWithTheEnginesMessageAndCreatesNothing) {
  for (const FailingOpen& case_ : kFailingOpens) {
    TestProgramFolder folder;
    const std::string path = folder.Path() + case_.file;
    if (case_.contents) std::ofstream(path) << case_.contents;
    const auto before = FolderContent(folder.Path());
    Connection connection;
    try {
      connection.Open(path, case_.password ? case_.password : DatabasePasswordSetting());
      ADD_FAILURE() << case_.what << ": opened";
    } catch (const DbError& error) {
      EXPECT_EQ(std::string(error.what()), case_.message) << case_.what;
    }
    EXPECT_FALSE(connection.Connected()) << case_.what;
    EXPECT_EQ(FolderContent(folder.Path()), before) << case_.what;
  }
}

TEST(Connection, OpensKeyedInWalModeWithForeignKeysOff) {
  TestProgramFolder folder;
  std::ifstream file(folder.DatabasePath(), std::ios::binary);
  std::string head(15, '\0');
  file.read(head.data(), 15);
  EXPECT_NE(head, "SQLite format 3");  // encrypted from the first byte

  Connection connection;
  connection.Open(folder.DatabasePath(), DatabasePasswordSetting());
  auto pragma = [&](const char* sql) {
    Statement statement(connection.Handle(), sql);
    statement.Step();
    return statement.ColumnText(0);
  };
  EXPECT_EQ(pragma("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(pragma("PRAGMA foreign_keys"), "0");
  connection.Close();
  EXPECT_FALSE(connection.Connected());
  EXPECT_THROW(connection.Handle(), DbError);
}

TEST(DatabasePasswordSetting, ComesFromTheEnvironmentWithTheDefaultOtherwise) {
  const char* saved = getenv("KVOTAR_DB_PASSWORD");
  const std::string kept = saved ? saved : "";
  unsetenv("KVOTAR_DB_PASSWORD");
  EXPECT_EQ(DatabasePasswordSetting(), "Qelmo-tun3527");
  setenv("KVOTAR_DB_PASSWORD", "another one", 1);
  EXPECT_EQ(DatabasePasswordSetting(), "another one");
  if (saved) {
    setenv("KVOTAR_DB_PASSWORD", kept.c_str(), 1);
  } else {
    unsetenv("KVOTAR_DB_PASSWORD");
  }
}

class TwoDataModules : public ::testing::Test {
 protected:
  void SetUp() override {
    for (TDM* dm : {&first, &second}) {
      dm->Connect(folder.DatabasePath(), DatabasePasswordSetting());
      dm->OpenTables();
    }
  }
  void InsertOrganisation(TDM& dm, const std::string& name) {
    dm.TOrg.Insert();
    dm.TOrg.SetFieldText("Name_org", name);
    dm.TOrg.Post();
  }
  TestProgramFolder folder;
  TDM first, second;
};

TEST_F(TwoDataModules, ASecondConnectionSeesAPostedRowAfterReopen) {
  InsertOrganisation(first, "Колледж");
  EXPECT_EQ(second.TOrg.RecordCount(), 0);  // a static cursor keeps what it read
  second.TOrg.Reopen();
  ASSERT_EQ(second.TOrg.RecordCount(), 1);
  EXPECT_EQ(second.TOrg.FieldText(0), "Колледж");

  first.TOrg.Delete();
  second.TOrg.Reopen();
  EXPECT_EQ(second.TOrg.RecordCount(), 0);
}

TEST_F(TwoDataModules, ATransactionScopeWritesAllOrNothing) {
  {
    TransactionScope scope(first.ADOConnection1);
    InsertOrganisation(first, "первая");
    InsertOrganisation(first, "вторая");
    second.TOrg.Reopen();
    EXPECT_EQ(second.TOrg.RecordCount(), 0);  // nothing committed inside the scope
  }
  first.TOrg.Reopen();
  EXPECT_EQ(first.TOrg.RecordCount(), 0);  // rolled back without Commit

  {
    TransactionScope scope(first.ADOConnection1);
    InsertOrganisation(first, "первая");
    InsertOrganisation(first, "вторая");
    scope.Commit();
  }
  second.TOrg.Reopen();
  EXPECT_EQ(second.TOrg.RecordCount(), 2);
}
}  // namespace
