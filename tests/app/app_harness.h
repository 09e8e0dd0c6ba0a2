#pragma once

#include <string>
#include <vector>

#include "app/application.h"
#include "support/fakes.h"
#include "support/test_program_folder.h"

class QWidget;

// The seven instances on a program folder of their own, with scripted services. Nothing is
// shown and the database is untouched until Start().
class AppHarness {
 public:
  AppHarness();
  ~AppHarness();

  void Start();     // shows the start window, as main does
  void Continue();  // "Продолжить работу"
  void FillProfile(const QString& name, const QString& director, const QString& inn,
                   const QString& address, const QString& shortName);
  void Save();  // the profile's save button

  // Straight to the database file, past the data module.
  void Execute(const std::string& sql);
  std::vector<std::vector<std::string>> Select(const std::string& sql);
  int Count(const std::string& table);

  // Runs the event loop until something ends it; returns its exit code (-1: nothing did).
  static int RunLoopUntilEnded();

  TestProgramFolder folder;
  ScriptedMessages messages;
  FakeDesktop desktop;
  FakeFolderChooser folders;
  KvotarApplication app{FormContext{messages, desktop, folders, folder.Path()}};
};

// A recorded organisation, as the profile writes it.
inline constexpr char kInsertOrganisation[] =
    "INSERT INTO Organisation (Name_org, Adress, Director, INN, Sokr) VALUES "
    "('ГБПОУ «Вельдорский колледж»', 'г. Вельдор, ул. Мира, 1', 'Петров П.П.', '7701234567', "
    "'ВК')";
