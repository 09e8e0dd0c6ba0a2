#include "data/engine_messages.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "data/db_error.h"
#include "data/tdm.h"
#include "support/data_module_seed.h"
#include "support/test_program_folder.h"

namespace {
struct EngineCase {
  int code;
  const char* engine;
  const char* shown;
};

// The failures a user can meet; extended codes read as their primary one.
const EngineCase kEngineCases[] = {
    {SQLITE_CANTOPEN, "unable to open database file",
     "Не удалось открыть файл базы данных: unable to open database file"},
    {SQLITE_NOTADB, "file is encrypted or is not a database",
     "Неверный пароль базы данных, или файл не является базой данных: file is encrypted or is not "
     "a database"},
    {SQLITE_BUSY, "database is locked",
     "База данных занята другой программой, повторите попытку позже: database is locked"},
    {SQLITE_BUSY_SNAPSHOT, "database is locked",
     "База данных занята другой программой, повторите попытку позже: database is locked"},
    {SQLITE_LOCKED, "database table is locked",
     "Таблица базы данных занята, повторите попытку позже: database table is locked"},
    {SQLITE_READONLY, "attempt to write a readonly database",
     "Базу данных нельзя изменить: она доступна только для чтения: attempt to write a readonly "
     "database"},
    {SQLITE_READONLY_DBMOVED, "attempt to write a readonly database",
     "Базу данных нельзя изменить: она доступна только для чтения: attempt to write a readonly "
     "database"},
    {SQLITE_FULL, "database or disk is full",
     "Недостаточно места на диске для записи в базу данных: database or disk is full"},
    {SQLITE_CORRUPT, "database disk image is malformed",
     "Файл базы данных повреждён: database disk image is malformed"},
    {SQLITE_IOERR_SHORT_READ, "disk I/O error",
     "Ошибка чтения или записи файла базы данных: disk I/O error"},
    {SQLITE_PERM, "access permission denied",
     "Нет доступа к файлу базы данных: access permission denied"},
    {SQLITE_CONSTRAINT_TRIGGER, "refused", "База данных не приняла запись: refused"},
    {SQLITE_ERROR, "no such table: Organisation",
     "Ошибка базы данных: no such table: Organisation"},
};

TEST(EngineErrorText, SaysInRussianWhatWentWrongAndKeepsTheEnginesText) {
  for (const EngineCase& case_ : kEngineCases) {
    EXPECT_EQ(EngineErrorText(case_.code, case_.engine), case_.shown) << case_.code;
  }
}

// Failures met on a started data module, each prepared by the engine itself.
struct MetFailure {
  const char* what;
  std::function<void(TDM& writer, TDM& other)> prepare;
  const char* shown;
};

const MetFailure kMetFailures[] = {
    {"another program holds the file",
     [](TDM& writer, TDM& other) {
       writer.ADOConnection1.Execute("PRAGMA busy_timeout = 0");
       other.ADOConnection1.Execute("BEGIN EXCLUSIVE");
     },
     "База данных занята другой программой, повторите попытку позже: database is locked"},
    {"read-only", [](TDM& writer, TDM&) { writer.ADOConnection1.Execute("PRAGMA query_only = 1"); },
     "Базу данных нельзя изменить: она доступна только для чтения: attempt to write a readonly "
     "database"},
    {"disk full",
     [](TDM& writer, TDM&) {
       // A file that may not grow by a single page behaves as a full disk.
       writer.ADOConnection1.Execute("PRAGMA max_page_count = 1");
     },
     "Недостаточно места на диске для записи в базу данных: database or disk is full"},
};

TEST(EngineErrorText, ReachesTheCallerOfAFailingPost) {
  for (const MetFailure& failure : kMetFailures) {
    TestProgramFolder folder;
    TDM writer, other;
    StartDataModule(writer, folder.DatabasePath());
    StartDataModule(other, folder.DatabasePath());
    failure.prepare(writer, other);
    writer.TOrg.Insert();
    writer.TOrg.SetFieldText("Name_org", std::string(100000, 'x'));
    try {
      writer.TOrg.Post();
      ADD_FAILURE() << failure.what << ": posted";
    } catch (const DbError& error) {
      EXPECT_EQ(std::string(error.what()), failure.shown) << failure.what;
    }
  }
}
}  // namespace
