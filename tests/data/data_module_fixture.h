#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/data_source.h"
#include "data/tdm.h"
#include "support/data_module_seed.h"
#include "support/test_program_folder.h"

// A started data module on the test's own copy of the pristine database.
class DataModuleTest : public ::testing::Test {
 protected:
  void SetUp() override { StartDataModule(DM, folder.DatabasePath()); }

  // A Pokazateli_Org row written as the СПО value dialog writes it; returns its key.
  std::string AddSpoValue(const std::string& number, long long programme, const std::string& type,
                          const std::string& value) {
    DM.TPokaz_Org.Insert();
    DM.TPokaz_Org.SetFieldText("FK_Org", "0123456789");
    DM.TPokaz_Org.SetFieldText("FK_Nomer_Pokazat", number);
    DM.TPokaz_Org.SetFieldInt("FK_Spec", programme);
    DM.TPokaz_Org.SetFieldText("FK_Tip_Spec", type);
    DM.TPokaz_Org.SetFieldText("Znachenie", value);
    DM.TPokaz_Org.SetFieldText("God_Ycheta", "2018");
    DM.TPokaz_Org.Post();
    return DM.TPokaz_Org.FieldTextByName("ID_Pokazatel");
  }

  // An OSnPokazVPO row; `ownLevel` is the row's own FK_Uroven.
  std::string AddVoValue(const std::string& number, const std::string& speciality, int ownLevel,
                         const std::string& value) {
    DM.TOsnPokaz_VPO.Insert();
    DM.TOsnPokaz_VPO.SetFieldText("FK_Org", "0123456789");
    DM.TOsnPokaz_VPO.SetFieldText("FK_Spec", speciality);
    DM.TOsnPokaz_VPO.SetFieldInt("FK_Uroven", ownLevel);
    DM.TOsnPokaz_VPO.SetFieldText("FK_Nomer_Pokazatel", number);
    DM.TOsnPokaz_VPO.SetFieldText("Znachenie", value);
    DM.TOsnPokaz_VPO.Post();
    return DM.TOsnPokaz_VPO.FieldTextByName("ID_Pokazat");
  }

  void AddSingleValue(const std::string& number, const std::string& value) {
    DM.TDop_Pokaz.Insert();
    DM.TDop_Pokaz.SetFieldText("FK_Org", "0123456789");
    DM.TDop_Pokaz.SetFieldText("FK_Nomer_Pokazat", number);
    DM.TDop_Pokaz.SetFieldText("Znachenie", value);
    DM.TDop_Pokaz.SetFieldText("God_Ycheta", "2018");
    DM.TDop_Pokaz.Post();
  }

  // Field `position` of every row, from the first.
  static std::vector<std::string> Column(Dataset& dataset, int position) {
    std::vector<std::string> values;
    dataset.First();
    for (int i = 0; i < dataset.RecordCount(); ++i, dataset.Next()) {
      values.push_back(dataset.FieldText(position));
    }
    return values;
  }

  TestProgramFolder folder;
  TDM DM;
};

inline void PrintTo(DataEvent event, std::ostream* out) {
  static const char* const kNames[] = {"Opened", "Closed", "Moved", "StateChanged",
                                       "BufferChanged"};
  *out << kNames[static_cast<int>(event)];
}

// Records what a data source tells its bound controls.
class RecordingListener : public DataListener {
 public:
  void DataChanged(DataEvent event) override { events.push_back(event); }
  std::vector<DataEvent> events;
};
