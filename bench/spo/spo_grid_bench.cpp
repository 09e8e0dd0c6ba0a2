// A grid query of 5,000 rows re-opened (as after every save) with its grid's model reset and
// repaint, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>

#include "data/tdm.h"
#include "spo/dobred.h"
#include "spo/zapolnenie.h"
#include "support/fakes.h"
#include "support/test_program_folder.h"
#include "ui/data_grid.h"
#include "ui/form_context.h"
#include "ui/organisation_profile.h"

namespace {
constexpr int kRows = 5000;

class FixedProfile : public OrganisationProfile {
 public:
  std::string ShortName() const override { return "Колледж"; }
  std::string Inn() const override { return "7701234567"; }
  std::string HeadName() const override { return "Иванов И.И."; }
};

struct Workbook {
  Workbook() {
    dm.Connect(folder.DatabasePath(), DatabasePasswordSetting());
    dm.OpenTables();
    dm.OpenQueries();
    // Rows of indicator 1, type 1, all on one programme of that type.
    dm.ADOConnection1.Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(kRows) +
        ") INSERT INTO Pokazateli_Org (FK_Org, FK_Nomer_Pokazat, FK_Spec, Znachenie, "
        "God_Ycheta, FK_Tip_Spec) SELECT '7701234567', '1', (SELECT MIN(ID_Progr_Podg) FROM "
        "Progr_Podg WHERE FK_Tip_Progr = 1), CAST(i AS TEXT) || ',5', '2018', 1 FROM n");
    dm.QR1_1.Reopen();
    form2.sPageControl1->setCurrentIndex(1);
    form2.show();
    QApplication::processEvents();
    grid = form2.findChild<DataGrid*>("DBGridEh1");
  }

  TestProgramFolder folder;
  ScriptedMessages messages;
  FakeDesktop desktop;
  FakeFolderChooser folders;
  FormContext context{messages, desktop, folders, folder.Path()};
  FixedProfile profile;
  TDM dm;
  TForm3 form3{dm, context};
  TForm2 form2{dm, form3, profile, context};
  DataGrid* grid = nullptr;
};

void BM_GridQueryReopenAndRepaint(benchmark::State& state) {
  Workbook workbook;
  if (workbook.dm.QR1_1.RecordCount() != kRows) state.SkipWithError("rows not made");
  for (auto _ : state) {
    workbook.dm.QR1_1.Reopen();
    workbook.grid->viewport()->repaint();
  }
  state.counters["rows"] = workbook.grid->model()->rowCount();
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
