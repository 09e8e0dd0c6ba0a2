#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>

#include "office/docx/word_document.h"
#include "report_database.h"
#include "spo_report/spo_report.h"
#include "support/fakes.h"

namespace {
// One database per size, made once: filling it is not what is measured.
ReportDatabase& Database(int records) {
  static std::map<int, std::unique_ptr<ReportDatabase>> databases;
  std::unique_ptr<ReportDatabase>& database = databases[records];
  if (!database) database = std::make_unique<ReportDatabase>(records);
  return *database;
}

// Opens nothing; removes each shown document so that runs do not fill the disk.
class DiscardingDesktop : public Desktop {
 public:
  bool CanOpenDocuments() const override { return true; }
  bool OpenDocument(const std::string& path) override { return std::filesystem::remove(path); }
};

const SpoSingleValueTexts kSingleValues = {"45,6", "52,1", "1200"};

// The whole report as the button runs it, the .docx written.
void BM_SpoReport(benchmark::State& state) {
  ReportDatabase& database = Database(static_cast<int>(state.range(0)));
  ScriptedMessages messages;
  DiscardingDesktop desktop;
  for (auto _ : state) {
    RunSpoReport(database.dm, messages, desktop, database.folder.Path(), "ВТК", kSingleValues);
    messages.Clear();
  }
  state.counters["records"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SpoReport)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
