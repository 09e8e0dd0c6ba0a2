// export_bench N OUT: a fresh database with N generated Pokazateli_Org rows, the СПО export
// written into the folder OUT. Times go to stderr.
#include <algorithm>
#include <iostream>
#include <string>

#include "export_bench_database.h"
#include "spo/spo_export.h"
#include "support/fakes.h"
#include "timed_run.h"

namespace {
void TimeExport(int rows, const std::string& out, StepTimer& timer) {
  ExportBenchDatabase database(rows);
  timer.Done("fill");
  ScriptedMessages messages;
  RunSpoExport(database.dm, messages, database.folder.Path(), out, "0123456789",
               "Иванов Иван Иванович");
  timer.Done("export");
  for (std::string text : messages.Texts()) {
    std::replace(text.begin(), text.end(), '\r', '\n');  // a line break on screen
    std::cout << text << '\n';
  }
}
}  // namespace

int main(int argc, char** argv) { return RunTimed(argc, argv, "export_bench", TimeExport); }
