/*
 * Measures the data module against one filled database: the whole start-up, the connection alone,
 * and the re-opening of a single grid query. The database is built on the first call of Filled and
 * shared by the three benchmarks. Its rows take their indicators from the same query lists that
 * define the grids, so a query added to a list gets rows here too. Each benchmark calls Filled
 * before its timed loop, which keeps the filling out of the results.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/statement.h"
#include "data/tdm.h"
#include "support/data_module_seed.h"
#include "support/test_program_folder.h"

namespace {
constexpr int kRowsPerTable = 10000;

// Runs `sql` once per value row; values bound in order.
void InsertRows(sqlite3* db, const char* sql, const std::vector<std::vector<std::string>>& rows) {
  Statement insert(db, sql);
  for (const auto& row : rows) {
    // SQLite numbers its parameters from 1, while the row's texts are counted from 0.
    for (size_t i = 0; i < row.size(); ++i) insert.BindText(static_cast<int>(i) + 1, row[i]);
    insert.Step();
    // A stepped statement has to be reset before SQLite lets its parameters be bound again for the
    // next row.
    insert.Reset();
  }
}

// Walks the dataset from its first record, moving its current record, and collects the key of each
// record whose kind matches as text.
std::vector<std::string> Keys(Dataset& dataset, int keyField, int kindField,
                              const std::string& kind) {
  std::vector<std::string> keys;
  dataset.First();
  for (int i = 0; i < dataset.RecordCount(); ++i, dataset.Next()) {
    if (dataset.FieldText(kindField) == kind) keys.push_back(dataset.FieldText(keyField));
  }
  return keys;
}

// The shipped reference data plus one organisation's 10,000 СПО and 10,000 ВО values, spread
// over every grid query.
std::unique_ptr<TestProgramFolder> FilledProgramFolder() {
  auto folder = std::make_unique<TestProgramFolder>();
  TDM dm;
  dm.Connect(folder->DatabasePath(), DatabasePasswordSetting());
  // Keys reads the programme and speciality tables below, so they must be open by then.
  dm.OpenTables();
  sqlite3* db = dm.ADOConnection1.Handle();
  // `kind` is the programme type for СПО and the level for ВО; both start at 1.
  struct Grid {
    std::string number;
    int kind;
  };
  std::vector<Grid> spo, vo;
#define KVOTAR_SPO_GRID(name, number, type) spo.push_back({number, type});
// The level is part of a ВО number: indicator "2.1" at level 3 becomes "2.1.3".
#define KVOTAR_VO_GRID(name, indicator, level) \
  vo.push_back({std::string(indicator) + "." + std::to_string(level), level});
  KVOTAR_SPO_GRID_QUERIES(KVOTAR_SPO_GRID)
  KVOTAR_VO_GRID_QUERIES(KVOTAR_VO_GRID)
#undef KVOTAR_SPO_GRID
#undef KVOTAR_VO_GRID
  std::vector<std::vector<std::string>> programmes, specialities;
  for (int kind = 1; kind <= 2; ++kind) {
    programmes.push_back(Keys(dm.TProgr_Podg, 0, 1, std::to_string(kind)));
  }
  for (int level = 1; level <= 4; ++level) {
    specialities.push_back(Keys(dm.TSpec_VPO, 0, 2, std::to_string(level)));
  }
  std::vector<std::vector<std::string>> spoRows, voRows;
  // Remainders deal the rows out in turn over the grids and over the keys of the grid's kind, so
  // each key list used must be non-empty. The texts stand in the order of the placeholders in the
  // INSERT statements below.
  for (int i = 0; i < kRowsPerTable; ++i) {
    const Grid& s = spo[i % spo.size()];
    const auto& p = programmes[s.kind - 1];
    spoRows.push_back({s.number, p[i % p.size()], std::to_string(s.kind), std::to_string(i)});
    const Grid& v = vo[i % vo.size()];
    const auto& sp = specialities[v.kind - 1];
    voRows.push_back({sp[i % sp.size()], std::to_string(v.kind), v.number, std::to_string(i)});
  }
  // The transaction opened here stays open across both InsertRows calls until COMMIT, so the
  // 20,000 inserts are not committed one by one.
  dm.ADOConnection1.Execute(
      "BEGIN;"
      "INSERT INTO Organisation VALUES ('Колледж', 'Адрес', 'Директор', '0123456789', 'К');"
      "INSERT INTO Dop_Pokaz (FK_Org, FK_Nomer_Pokazat, Znachenie, God_Ycheta) VALUES "
      "('0123456789', '10.1', '0', '2018'), ('0123456789', '10.2', '0', '2018'),"
      "('0123456789', '11.2', '0', '2018');"
      "INSERT INTO PokazVPO (FK_Org) VALUES ('0123456789');");
  InsertRows(db,
             "INSERT INTO Pokazateli_Org (FK_Org, FK_Nomer_Pokazat, FK_Spec, FK_Tip_Spec, "
             "Znachenie, God_Ycheta) VALUES ('0123456789', ?, ?, ?, ?, '2018')",
             spoRows);
  InsertRows(db,
             "INSERT INTO OSnPokazVPO (FK_Org, FK_Spec, FK_Uroven, FK_Nomer_Pokazatel, "
             "Znachenie) VALUES ('0123456789', ?, ?, ?, ?)",
             voRows);
  dm.ADOConnection1.Execute("COMMIT");
  return folder;
}

TestProgramFolder& Filled() {
  static const std::unique_ptr<TestProgramFolder> folder = FilledProgramFolder();
  return *folder;
}

void BM_StartUpOpensConnectionTablesAndQueries(benchmark::State& state) {
  const std::string path = Filled().DatabasePath();
  for (auto _ : state) {
    // Made inside the loop, so constructing and destroying the data module count in the time as
    // well.
    TDM dm;
    StartDataModule(dm, path);
    benchmark::DoNotOptimize(dm.TPokaz_Org.RecordCount());
  }
}
BENCHMARK(BM_StartUpOpensConnectionTablesAndQueries)->Unit(benchmark::kMillisecond);

// The share of key derivation in the start-up.
void BM_ConnectOnly(benchmark::State& state) {
  const std::string path = Filled().DatabasePath();
  for (auto _ : state) {
    Connection connection;
    connection.Open(path, DatabasePasswordSetting());
  }
}
BENCHMARK(BM_ConnectOnly)->Unit(benchmark::kMillisecond);

void BM_ReopenOneGridQuery(benchmark::State& state) {
  TDM dm;
  StartDataModule(dm, Filled().DatabasePath());
  for (auto _ : state) {
    dm.QR3_1_1.Reopen();
    benchmark::DoNotOptimize(dm.QR3_1_1.RecordCount());
  }
  // Reports how many rows the query returned, so that the time can be judged against its size.
  state.counters["rows"] = dm.QR3_1_1.RecordCount();
}
BENCHMARK(BM_ReopenOneGridQuery)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
