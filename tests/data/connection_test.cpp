/*
 * Opens database files through TDM and Connection and checks the outcome on both sides: the error
 * or state the caller sees, and the bytes left in the program folder. The refused files come from
 * a table of cases, each run in a fresh folder that is photographed before and after the attempt.
 * Two data modules on one file then show when a change made through one connection becomes visible
 * to the other. The password setting is tested through the environment variable, whose earlier
 * value is put back.
 */
#include "data/connection.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "data/database_key.h"
#include "data/db_error.h"
#include "data/statement.h"
#include "data/tdm.h"
#include "support/test_program_folder.h"

namespace fs = std::filesystem;

namespace {
// Every file of the folder with its bytes (a sub-folder by its name only).
std::map<std::string, std::string> FolderContent(const std::string& folder) {
  // A map sorts by name, so two snapshots compare equal whatever order the directory is read in.
  std::map<std::string, std::string> content;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) {
      // The bare subscript is what adds the entry: it inserts the name with an empty string as its
      // content.
      content[entry.path().filename().string()];
      continue;
    }
    std::ifstream file(entry.path(), std::ios::binary);
    content[entry.path().filename().string()] = {std::istreambuf_iterator<char>(file), {}};
  }
  return content;
}

// A keyed database of another program: the right key, none of our tables.
void MakeForeignDatabase(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The key has to be set before the first statement, so that the tables are written encrypted. It
  // is the same key the program uses, which lets the file pass the password step and fail on its
  // tables.
  ApplyDatabaseKey(db, DatabasePasswordSetting());
  ExecuteSql(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('чужие данные')");
  sqlite3_close(db);
}

// Nothing adds no file: absent.sqlite then really is absent, while db.sqlite is the copy the
// program folder already holds.
enum class Prepared { Nothing, Text, Empty, Foreign };

struct FailingOpen {
  const char* what;
  const char* file;      // relative to the program folder
  Prepared prepared;     // written first
  const char* password;  // null: the default setting
  const char* message;   // "{path}" stands for the file's path
};

// A wrong password and a plain text file share one message, since in both cases the content does
// not decrypt to a database.
const FailingOpen kFailingOpens[] = {
    {"missing file", "absent.sqlite", Prepared::Nothing, nullptr,
     "Не удалось открыть файл базы данных: unable to open database file"},
    {"wrong password", "db.sqlite", Prepared::Nothing, "not-the-password",
     "Неверный пароль базы данных, или файл не является базой данных: file is encrypted or is "
     "not a database"},
    {"not a database", "notes.sqlite", Prepared::Text, nullptr,
     "Неверный пароль базы данных, или файл не является базой данных: file is encrypted or is "
     "not a database"},
    {"empty file", "empty.sqlite", Prepared::Empty, nullptr,
     "Файл {path} не является базой данных программы: в нём нет её таблиц"},
    {"another program's database", "foreign.sqlite", Prepared::Foreign, nullptr,
     "Файл {path} не является базой данных программы: в нём нет её таблиц"},
};

TEST(Connection, RefusesWhatIsNoDatabaseOfOursWithOneMessageAndChangesNothing) {
  for (const FailingOpen& case_ : kFailingOpens) {
    TestProgramFolder folder;
    const std::string path = folder.Path() + case_.file;
    if (case_.prepared == Prepared::Text) std::ofstream(path) << "just some text, not a database\n";
    // The braces matter: std::ofstream(path) followed by a semicolon would declare a new variable
    // called path, while this creates the empty file and closes it at once.
    if (case_.prepared == Prepared::Empty) std::ofstream{path};
    if (case_.prepared == Prepared::Foreign) MakeForeignDatabase(path);
    // Taken once the case's file is in place, so the comparison covers just what Connect does to
    // the folder.
    const auto before = FolderContent(folder.Path());
    TDM DM;
    try {
      DM.Connect(path, case_.password ? case_.password : DatabasePasswordSetting());
      ADD_FAILURE() << case_.what << ": opened";
    } catch (const DbError& error) {
      std::string expected = case_.message;
      const auto at = expected.find("{path}");
      // 6 is the length of "{path}".
      if (at != std::string::npos) expected.replace(at, 6, path);
      EXPECT_EQ(std::string(error.what()), expected) << case_.what;
    }
    // The module outlives the failed attempt, and a half-opened connection must not be left in it.
    EXPECT_FALSE(DM.ADOConnection1.Connected()) << case_.what;
    EXPECT_EQ(FolderContent(folder.Path()), before) << case_.what;  // no -wal or -shm either
  }
}

TEST(Connection, OpensKeyedInWalModeWithForeignKeysOff) {
  TestProgramFolder folder;
  std::ifstream file(folder.DatabasePath(), std::ios::binary);
  // The plain SQLite header text has 15 characters before its closing zero byte, so 15 bytes are
  // enough to recognise an unencrypted file.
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
  // After Close there is no handle to give out, so asking for one raises an error instead of
  // returning null.
  EXPECT_THROW(connection.Handle(), DbError);
}

TEST(DatabasePasswordSetting, ComesFromTheEnvironmentWithTheDefaultOtherwise) {
  const char* saved = getenv("KVOTAR_DB_PASSWORD");
  // Copied at once, because the pointer from getenv may stop being valid when the variable
  // changes. Afterwards saved only tells whether the variable was set at all.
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

// Two data modules are connected to the same file, with their tables opened while Organisation is
// still empty.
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
  // Declared before the modules, so it is destroyed after them and the folder outlives both
  // connections.
  TestProgramFolder folder;
  TDM first, second;
};

TEST_F(TwoDataModules, ASecondConnectionSeesAPostedRowAfterReopen) {
  InsertOrganisation(first, "Колледж");
  EXPECT_EQ(second.TOrg.RecordCount(), 0);  // a static cursor keeps what it read
  second.TOrg.Reopen();
  ASSERT_EQ(second.TOrg.RecordCount(), 1);
  EXPECT_EQ(second.TOrg.FieldText(0), "Колледж");

  // The row posted above is still the current one in first, so no move is needed before deleting
  // it.
  first.TOrg.Delete();
  second.TOrg.Reopen();
  EXPECT_EQ(second.TOrg.RecordCount(), 0);
}

TEST_F(TwoDataModules, ATransactionScopeWritesAllOrNothing) {
  {
    TransactionScope scope(first.ADOConnection1);
    InsertOrganisation(first, "первая");
    InsertOrganisation(first, "вторая");
    // In write-ahead mode a reader is not held up by the open write transaction; it sees the last
    // committed state, which has no rows.
    second.TOrg.Reopen();
    EXPECT_EQ(second.TOrg.RecordCount(), 0);  // nothing committed inside the scope
  }
  // The cursor was filled inside the scope, so it has to be read again to show the state after the
  // rollback.
  first.TOrg.Reopen();
  EXPECT_EQ(first.TOrg.RecordCount(), 0);  // rolled back without Commit

  {
    TransactionScope scope(first.ADOConnection1);
    InsertOrganisation(first, "первая");
    InsertOrganisation(first, "вторая");
    // Without this call the end of the block would undo both rows, as it did above.
    scope.Commit();
  }
  second.TOrg.Reopen();
  EXPECT_EQ(second.TOrg.RecordCount(), 2);
}
}  // namespace
