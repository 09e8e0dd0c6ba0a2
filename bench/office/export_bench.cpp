// export_bench N OUT: a fresh database with N generated Pokazateli_Org rows, the СПО export
// written into the folder OUT. Times go to stderr.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>

#include "export_bench_database.h"
#include "spo/spo_export.h"
#include "support/fakes.h"

namespace {
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: export_bench N OUT\n";
    return 2;
  }
  try {
    auto start = std::chrono::steady_clock::now();
    ExportBenchDatabase database(std::stoi(argv[1]));
    std::cerr << "fill: " << MillisecondsSince(start) << " ms\n";
    start = std::chrono::steady_clock::now();
    ScriptedMessages messages;
    RunSpoExport(database.dm, messages, database.folder.Path(), argv[2], "0123456789",
                 "Иванов Иван Иванович");
    std::cerr << "export: " << MillisecondsSince(start) << " ms\n";
    for (std::string text : messages.Texts()) {
      std::replace(text.begin(), text.end(), '\r', '\n');  // a line break on screen
      std::cout << text << '\n';
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
