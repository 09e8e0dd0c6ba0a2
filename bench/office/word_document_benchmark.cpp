/*
 * Times the building of a large formatted Word table, once in memory and once with saving, so that
 * the cost of writing the package can be told from the cost of formatting. Both benchmarks build
 * the document anew in each iteration through FormattedTable.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "office/docx/word_document.h"

namespace {
constexpr int kColumns = 4;
constexpr int kWidths[kColumns] = {30, 360, 45, 65};

// Rows written as the report writes them: every cell with its eight formats and text, one
// heading merged over columns 2 to 4 every twenty rows.
std::unique_ptr<WordDocument> FormattedTable(int cells) {
  auto document = NewDocumentFromTemplate(KVOTAR_REPORT_TEMPLATE);
  // 20,000 cells make 5,000 rows of four columns, 250 of them headings; a remainder below four
  // cells is dropped.
  const int rows = cells / kColumns;
  WordTable& table = document->AddTable(document->RangeEnd() - 1, rows, kColumns);
  table.AutoFormat(16, true);
  for (int column = 1; column <= kColumns; ++column) {
    table.SetColumnWidth(column, kWidths[column - 1]);
  }
  for (int row = 1; row <= rows; ++row) {
    const bool heading = row % 20 == 0;
    if (heading) table.Merge(row, 2, 4);
    // Merging columns 2 to 4 leaves a heading row with two cells, so the loop must stop at column
    // 2 there.
    for (int column = 1; column <= (heading ? 2 : kColumns); ++column) {
      WordCell& cell = table.Cell(row, column);
      cell.SetBold(heading);
      cell.SetSize(10);
      cell.SetColorIndex(1);
      cell.SetOrientation(0);
      cell.SetFontName("Times New Roman");
      cell.SetAlignment(column == 1 ? 1 : 0);
      // The ampersand has to be escaped in the document's XML, so the text exercises that path
      // too.
      cell.SetText(column == 2 ? "31.02.01 Лечебное дело & «сестринское» дело" : "123,5");
    }
  }
  return document;
}

void BM_FormatCells(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FormattedTable(static_cast<int>(state.range(0))));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FormatCells)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same and the document written as a package, as MakeVisible does.
void BM_FormatCellsAndSave(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvotar-word-bench";
  std::filesystem::create_directories(folder);
  for (auto _ : state) {
    // The document is a temporary, so its destruction is timed along with building and saving.
    FormattedTable(static_cast<int>(state.range(0)))->SaveAs((folder / "out.docx").string());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FormatCellsAndSave)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
