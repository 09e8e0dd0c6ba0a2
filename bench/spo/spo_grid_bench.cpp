// A grid query of 5,000 rows re-opened (as after every save) with its grid's model reset and
// repaint, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>

#include "spo_fixture.h"
#include "ui/data_grid.h"

namespace {
constexpr int kRows = 5000;

// Rows of indicator 1, type 1, all on one programme of that type.
void AddRows(TDM& dm) {
  dm.ADOConnection1.Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
      std::to_string(kRows) +
      ") INSERT INTO Pokazateli_Org (FK_Org, FK_Nomer_Pokazat, FK_Spec, Znachenie, God_Ycheta, "
      "FK_Tip_Spec) SELECT '" +
      kTestInn +
      "', '1', (SELECT MIN(ID_Progr_Podg) FROM Progr_Podg WHERE FK_Tip_Progr = 1), "
      "CAST(i AS TEXT) || ',5', '2018', 1 FROM n");
}

void BM_GridQueryReopenAndRepaint(benchmark::State& state) {
  SpoWorkbook workbook;
  AddRows(workbook.dm);
  workbook.dm.QR1_1.Reopen();
  workbook.form2.sPageControl1->setCurrentIndex(1);
  workbook.form2.show();
  QApplication::processEvents();
  DataGrid& grid = workbook.Grid(1);
  if (grid.model()->rowCount() != kRows) state.SkipWithError("rows not made");
  for (auto _ : state) {
    workbook.dm.QR1_1.Reopen();
    grid.viewport()->repaint();
  }
}
BENCHMARK(BM_GridQueryReopenAndRepaint)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
