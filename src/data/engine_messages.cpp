/*
 * Builds the message for an engine failure by looking up a Russian sentence for the result code
 * and appending the engine's own text. Codes without an entry fall back to a general sentence, so
 * the result is never empty.
 */
#include "data/engine_messages.h"

#include <sqlite3.h>

namespace {
// Holds primary codes only; an extended code entered here would never match, because the lookup
// masks its argument first.
struct EngineMessage {
  int primaryCode;
  const char* text;
};

// The failures a user can meet: the file, its key, other programs holding it, the disk.
const EngineMessage kEngineMessages[] = {
    {SQLITE_CANTOPEN, "Не удалось открыть файл базы данных"},
    {SQLITE_NOTADB, "Неверный пароль базы данных, или файл не является базой данных"},
    {SQLITE_BUSY, "База данных занята другой программой, повторите попытку позже"},
    {SQLITE_LOCKED, "Таблица базы данных занята, повторите попытку позже"},
    {SQLITE_READONLY, "Базу данных нельзя изменить: она доступна только для чтения"},
    {SQLITE_PERM, "Нет доступа к файлу базы данных"},
    {SQLITE_FULL, "Недостаточно места на диске для записи в базу данных"},
    {SQLITE_CORRUPT, "Файл базы данных повреждён"},
    {SQLITE_IOERR, "Ошибка чтения или записи файла базы данных"},
    {SQLITE_NOMEM, "Недостаточно памяти для работы с базой данных"},
    {SQLITE_CONSTRAINT, "База данных не приняла запись"},
    {SQLITE_TOOBIG, "Значение слишком велико для базы данных"},
    {SQLITE_MISMATCH, "Значение не подходит для поля базы данных"},
};
const char kOtherFailure[] = "Ошибка базы данных";
}  // namespace

std::string EngineErrorText(int resultCode, const std::string& engineMessage) {
  // For example, SQLITE_IOERR_READ is 266, and 266 & 0xff gives 10, which is SQLITE_IOERR.
  const int primary = resultCode & 0xff;  // an extended code carries its primary one below
  std::string text = kOtherFailure;
  for (const EngineMessage& message : kEngineMessages) {
    if (message.primaryCode == primary) {
      text = message.text;
      break;
    }
  }
  // The separator is added only when there is an engine text to follow it.
  return engineMessage.empty() ? text : text + ": " + engineMessage;
}
