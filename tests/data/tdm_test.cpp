/*
 * Starts the data module on the database of a temporary program folder and checks what is open,
 * what the reference tables hold and in which order the datasets open. The order is seen through
 * listeners that must be subscribed before start-up and that write dataset names to one shared
 * list. The last test connects to a file that does not exist and checks that the later steps fail
 * as well.
 */
#include "data/tdm.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/db_error.h"
#include "support/data_module_seed.h"
#include "support/test_program_folder.h"

namespace {
// The folder is declared before DM, so DM is destroyed first and the database file's folder
// outlives the module that has it open.
class StartedDataModule : public ::testing::Test {
 protected:
  void SetUp() override { StartDataModule(DM, folder.DatabasePath()); }
  TestProgramFolder folder;
  TDM DM;
};

TEST_F(StartedDataModule, OpensEveryDatasetButTheTwoSpoExportQueries) {
  int open = 0;
  for (const char* table :
       {"TOrg", "TTip_Progr", "TProgr_Podg", "TPokaz", "TPokaz_Org", "TDop_Pokaz", "TUrov_VPO",
        "TSpec_VPO", "TPokaz_VPO", "TOsnPokaz_VPO"}) {
    EXPECT_TRUE(DM.dataset(table).Active()) << table;
  }
  for (Query* query : DM.SpoGridQueries()) open += query->Active();
  for (Query* query : DM.VoGridQueries()) open += query->Active();
  for (const char* name :
       {"QR10_1", "QR10_2", "QR11_2", "Q_Spec_sluj", "QSpec_Spec", "QVSpec", "QVigruzkaVPO"}) {
    open += DM.query(name).Active();
  }
  // 49 СПО grids, 60 ВО grids and the 7 queries named above: 49 + 60 + 7 = 116.
  EXPECT_EQ(open, 116);
  EXPECT_FALSE(DM.QVigruzka.Active());
  EXPECT_FALSE(DM.QVigDop.Active());
}
}  // namespace

namespace {
using ReferenceContent = StartedDataModule;

// Field texts of the row of `dataset` whose field 0 is `key`.
std::vector<std::string> RowWithKey(Dataset& dataset, const std::string& key) {
  // The key goes into the filter without quotes, also when it looks like "04.03.02".
  dataset.SetFilter(dataset.FieldNames()[0] + "=" + key);
  dataset.SetFiltered(true);
  std::vector<std::string> fields;
  // With no matching row the loop does not start, and the caller gets an empty list that differs
  // from any expected row.
  for (size_t i = 0; dataset.HasCurrentRow() && i < dataset.FieldNames().size(); ++i) {
    fields.push_back(dataset.FieldText(static_cast<int>(i)));
  }
  // Takes the filter off again, since the tests call this several times on the same dataset and
  // then count its records.
  dataset.SetFiltered(false);
  return fields;
}

TEST_F(ReferenceContent, ComesFromTheShippedListsInFileOrder) {
  using Fields = std::vector<std::string>;
  EXPECT_EQ(DM.TTip_Progr.RecordCount(), 2);
  EXPECT_EQ(DM.TUrov_VPO.RecordCount(), 4);
  EXPECT_EQ(RowWithKey(DM.TUrov_VPO, "3"), (Fields{"3", "магистратура"}));
  // 536 programmes of the main list, then the 34 additions.
  EXPECT_EQ(DM.TProgr_Podg.RecordCount(), 570);
  EXPECT_EQ(RowWithKey(DM.TProgr_Podg, "1"), (Fields{"1", "1", "05.01.01", "Гидрометнаблюдатель"}));
  EXPECT_EQ(RowWithKey(DM.TProgr_Podg, "15"),
            (Fields{"15", "1", "08.01.14",
                    "Монтажник санитарно-технических, вентиляционных систем и оборудования"}));
  // Keys go on from one list to the next: 536 is the last of the main list, 537 the first addition
  // and 570 the last, as 536 + 34 = 570.
  EXPECT_EQ(
      RowWithKey(DM.TProgr_Podg, "537"),
      (Fields{"537", "1", "08.01.25", "Мастер отделочных строительных и декоративных работ"}));
  EXPECT_EQ(RowWithKey(DM.TProgr_Podg, "570"),
            (Fields{"570", "2", "43.02.15", "Поварское и кондитерское дело"}));
  EXPECT_EQ(DM.TSpec_VPO.RecordCount(), 545);
  EXPECT_EQ(RowWithKey(DM.TSpec_VPO, "04.03.02"),
            (Fields{"04.03.02", "Химия, физика и механика материалов", "1"}));
  // Nothing of one organisation's data comes with the file.
  for (Dataset* empty : std::initializer_list<Dataset*>{&DM.TOrg, &DM.TPokaz_Org, &DM.TDop_Pokaz,
                                                        &DM.TPokaz_VPO, &DM.TOsnPokaz_VPO}) {
    EXPECT_EQ(empty->RecordCount(), 0) << empty->Name();
  }
}

// Writes down the name of each dataset as it opens.
class OpeningLog : public DataListener {
 public:
  // Keeps references and registers its own address, so the dataset and the log must outlive it.
  OpeningLog(Dataset& dataset, std::vector<std::string>& log) : dataset_(dataset), log_(log) {
    dataset_.Subscribe(this);
  }
  ~OpeningLog() override { dataset_.Unsubscribe(this); }
  void DataChanged(DataEvent event) override {
    if (event == DataEvent::Opened) log_.push_back(dataset_.Name());
  }

 private:
  Dataset& dataset_;
  std::vector<std::string>& log_;
};

TEST(DataModule, StartUpOpensTablesThenQueriesInItsOwnOrder) {
  using Names = std::vector<std::string>;
  TDM DM;
  const Names tables = {"TTip_Progr", "TOrg",      "TProgr_Podg", "TPokaz",     "TPokaz_Org",
                        "TDop_Pokaz", "TUrov_VPO", "TSpec_VPO",   "TPokaz_VPO", "TOsnPokaz_VPO"};
  Names expected = tables;
  // СПО grids 1 to 41 (QR1_1 … QR9_2_2) as declared.
  for (int grid = 0; grid < 41; ++grid) expected.push_back(DM.SpoGridQueries()[grid]->Name());
  for (const char* name :
       {"QR10_1", "QR10_2", "QR11_1_1", "QR11_1_2", "QR11_2", "QR11_3_1", "QR11_3_2", "QR6_2_1_1",
        "QR6_2_1_2", "QR6_2_2_1", "QR6_2_2_2", "Q_Spec_sluj", "QSpec_Spec"}) {
    expected.push_back(name);
  }
  // ВО grids: 9.1 and 9.2 open before 4 and 5, unlike their declaration.
  for (const char* indicator : {"2_1", "2_2", "3_1", "3_2", "3_3", "3_4", "3_5", "3_6", "3_7",
                                "3_8", "3_9", "9_1", "9_2", "4", "5"}) {
    for (int level = 1; level <= 4; ++level)
      expected.push_back(std::string("QV_") + indicator + "_" + std::to_string(level));
  }
  expected.push_back("QVSpec");
  expected.push_back("QVigruzkaVPO");
  // 10 tables, then 41 + 13 СПО-side queries, 15 × 4 = 60 ВО grids and the last 2: 116 queries.
  // The assertion guards the expected list itself before it is compared.
  ASSERT_EQ(expected.size(), 10u + 116u);

  // This list just says whom to listen to, so its order is free. It includes QVigruzka and
  // QVigDop, which are absent from `expected`, so that opening them by mistake would be noticed.
  Names all = tables;
  for (Query* grid : DM.SpoGridQueries()) all.push_back(grid->Name());
  for (Query* grid : DM.VoGridQueries()) all.push_back(grid->Name());
  for (const char* name : {"QR10_1", "QR10_2", "QR11_2", "Q_Spec_sluj", "QSpec_Spec", "QVSpec",
                           "QVigruzka", "QVigDop", "QVigruzkaVPO"}) {
    all.push_back(name);
  }
  Names opened;
  // Held by pointer because the datasets know the listeners by address; a growing vector of plain
  // objects would move them elsewhere.
  std::vector<std::unique_ptr<OpeningLog>> logs;
  for (const std::string& name : all)
    logs.push_back(std::make_unique<OpeningLog>(DM.dataset(name), opened));

  TestProgramFolder folder;
  // Runs after the subscriptions, as an opening that happens earlier would be missed.
  StartDataModule(DM, folder.DatabasePath());
  EXPECT_EQ(opened, expected);
}

TEST(DataModule, StartUpStopsAtAFailingStep) {
  TestProgramFolder folder;
  TDM DM;
  EXPECT_THROW(DM.Connect(folder.Path() + "absent.sqlite", DatabasePasswordSetting()), DbError);
  // With no connection the first table cannot open, and it must not be left marked active.
  EXPECT_THROW(DM.OpenTables(), DbError);
  EXPECT_FALSE(DM.TTip_Progr.Active());
  EXPECT_THROW(DM.TOrg.FieldText(0), DbError);
  EXPECT_THROW(DM.query("NoSuchQuery"), DbError);
  // TOrg is a valid name for dataset() but it is a table, so query() has to refuse it.
  EXPECT_THROW(DM.query("TOrg"), DbError);
}
}  // namespace
