/*
 * Times the СПО export at two levels, the complete export from a filled database and the sheet
 * engine by itself, so that their difference shows what the queries and the export's own logic
 * cost. Both report rows per second.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "export_bench_database.h"
#include "office/xlsx/sheet_workbook.h"
#include "spo/spo_export.h"
#include "support/fakes.h"

namespace {
// The whole export as the button runs it: both queries re-opened, the sheet filled and saved.
void BM_SpoExport(benchmark::State& state) {
  // Made before the loop, so filling is not timed; each iteration exports the same rows into the
  // same folder.
  ExportBenchDatabase database(static_cast<int>(state.range(0)));
  const std::string out = database.folder.Path() + "out";
  std::filesystem::create_directory(out);
  ScriptedMessages messages;
  for (auto _ : state) {
    RunSpoExport(database.dm, messages, database.folder.Path(), out, "0123456789", "Иванов");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SpoExport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The engine alone: rows of nine cells, eight of them text, written and saved.
void BM_SheetNineColumns(benchmark::State& state) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / "kvotar-sheet-bench").string();
  std::filesystem::create_directories(folder);
  const std::string templatePath = KVOTAR_SHEET_TEMPLATE;
  const int rows = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // A new workbook for each iteration, so reading the template is part of the time.
    SheetWorkbook workbook(templatePath);
    for (int row = 1; row <= rows; ++row) {
      for (int column = 1; column <= 8; ++column) {
        // "@" is the spreadsheet format for text, which keeps a value such as "2.1" from being a
        // number.
        workbook.SetNumberFormat(row, column, "@");
        workbook.SetValue(row, column, column == 1 ? "ГБПОУ «Колледж № 1»" : "2.1");
      }
      workbook.SetValue(row, 9, std::to_string(row % 997));
    }
    workbook.SaveAs(folder + "/out.qrx");
  }
  std::filesystem::remove_all(folder);
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_SheetNineColumns)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
