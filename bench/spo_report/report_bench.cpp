// report_bench N OUT: a fresh database with N generated records, the СПО report written to OUT.
#include <filesystem>

#include "report_database.h"
#include "spo_report/spo_report.h"
#include "support/fakes.h"
#include "timed_run.h"

namespace {
// Stands in for the desktop: the shown document is copied to one file.
class SavingDesktop : public Desktop {
 public:
  explicit SavingDesktop(std::string target) : target_(std::move(target)) {}
  bool CanOpenDocuments() const override { return true; }
  bool OpenDocument(const std::string& path) override {
    std::filesystem::copy_file(path, target_, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(path);
    return true;
  }

 private:
  std::string target_;
};

void TimeReport(int records, const std::string& out, StepTimer& timer) {
  ReportDatabase database(records);
  timer.Done("fill");
  ScriptedMessages messages;
  SavingDesktop desktop(out);
  RunSpoReport(database.dm, messages, desktop, database.folder.Path(), "ВТК",
               {"45,6", "52,1", "1200"});
  timer.Done("report");
}
}  // namespace

int main(int argc, char** argv) { return RunTimed(argc, argv, "report_bench", TimeReport); }
