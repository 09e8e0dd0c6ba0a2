// report_bench N OUT: a fresh database with N generated records, the СПО report written to OUT.
#include <chrono>
#include <filesystem>
#include <iostream>

#include "report_database.h"
#include "spo_report/spo_report.h"
#include "support/fakes.h"

namespace {
// Stands in for the desktop: the shown document is copied to one file.
class SavingDesktop : public Desktop {
 public:
  explicit SavingDesktop(std::string target) : target_(std::move(target)) {}
  bool CanOpenDocuments() const override { return true; }
  void OpenDocument(const std::string& path) override {
    std::filesystem::copy_file(path, target_, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(path);
  }

 private:
  std::string target_;
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: report_bench N OUT\n";
    return 2;
  }
  try {
    auto start = std::chrono::steady_clock::now();
    ReportDatabase database(std::stoi(argv[1]));
    std::cerr << "fill: " << MillisecondsSince(start) << " ms\n";

    ScriptedMessages messages;
    SavingDesktop desktop(argv[2]);
    start = std::chrono::steady_clock::now();
    RunSpoReport(database.dm, messages, desktop, database.folder.Path(), "ВТК",
                 {"45,6", "52,1", "1200"});
    std::cerr << "report: " << MillisecondsSince(start) << " ms\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
