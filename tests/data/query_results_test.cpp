#include <gtest/gtest.h>

#include <set>

#include "data_module_fixture.h"

namespace {
using QueryResultsTest = DataModuleTest;
using Names = std::vector<std::string>;

int RowsInAnyGrid(const std::vector<Query*>& grids) {
  int rows = 0;
  for (Query* grid : grids) {
    grid->Reopen();
    rows += grid->RecordCount();
  }
  return rows;
}

TEST_F(QueryResultsTest, FieldNamesAreTheSelectListsNames) {
  EXPECT_EQ(DM.QR1_1.FieldNames(),
            (Names{"ID_Pokazatel", "FK_Org", "FK_Nomer_Pokazat", "FK_Spec", "Kod_Progr",
                   "Name_Progr", "FK_Tip_Spec", "Znachenie", "God_Ycheta"}));
  EXPECT_EQ(DM.QV_2_1_1.FieldNames(),
            (Names{"ID_Pokazat", "FK_Org", "FK_Spec", "ID_Uroven", "FK_Nomer_Pokazatel",
                   "Name_specVPO", "Name_Uroven", "Znachenie"}));
  DM.QVigruzka.Open();
  EXPECT_EQ(DM.QVigruzka.FieldNames(),
            (Names{"Name_org", "Adress", "Director", "INN", "FK_Nomer_Pokazat", "Name_Pokazatel",
                   "Kod_Progr", "Name_Progr", "FK_Tip_Spec", "Znachenie"}));
  DM.QVigDop.Open();
  EXPECT_EQ(DM.QVigDop.FieldNames(), (Names{"FK_Org", "FK_Nomer_Pokazat", "Znachenie"}));
}

TEST_F(QueryResultsTest, EachSpoGridListsItsNumberAndTypeWithTheProgramme) {
  AddSpoValue("6.1.2", 1, "1", "a");
  AddSpoValue("6.1.2", 1, "2", "b");  // programme 1 is of type 1: the type column decides
  AddSpoValue("6.1", 1, "1", "c");
  DM.QR6_1_2_1.Reopen();
  ASSERT_EQ(DM.QR6_1_2_1.RecordCount(), 1);
  EXPECT_EQ(DM.QR6_1_2_1.FieldText(4), "05.01.01");
  EXPECT_EQ(DM.QR6_1_2_1.FieldText(5), "Гидрометнаблюдатель");
  EXPECT_EQ(DM.QR6_1_2_1.FieldText(7), "a");
  DM.QR6_1_2_2.Reopen();
  EXPECT_EQ(Column(DM.QR6_1_2_2, 7), (Names{"b"}));
  EXPECT_EQ(RowsInAnyGrid(DM.SpoGridQueries()), 2);
}

TEST_F(QueryResultsTest, SpoRowsWithoutProgrammeOrOfIndicator7Type1AreInNoGrid) {
  AddSpoValue("1", 999999, "1", "no programme");
  AddSpoValue("7", 300, "1", "type 1 of indicator 7");
  AddSpoValue("7", 300, "2", "type 2 of indicator 7");
  EXPECT_EQ(RowsInAnyGrid(DM.SpoGridQueries()), 1);
  EXPECT_EQ(Column(DM.QR7_1_2, 7), (Names{"type 2 of indicator 7"}));
  DM.TPokaz_Org.Reopen();
  EXPECT_EQ(DM.TPokaz_Org.RecordCount(), 3);
}

TEST_F(QueryResultsTest, VoGridsTestTheSpecialitysLevelNotTheRows) {
  AddVoValue("4.1", "01.03.01", 3, "bachelor speciality, own level 3");  // level-1 speciality
  AddVoValue("4.1", "31.05.01", 1, "specialist speciality, own level 1");
  AddVoValue("3.7.2", "31.05.01", 2, "specialist");
  EXPECT_EQ(RowsInAnyGrid(DM.VoGridQueries()), 2);
  EXPECT_EQ(Column(DM.QV_4_1, 7), (Names{"bachelor speciality, own level 3"}));
  EXPECT_EQ(DM.QV_4_1.FieldText(2), "01.03.01");
  EXPECT_EQ(DM.QV_4_1.FieldText(5), "Математика");
  EXPECT_EQ(DM.QV_4_1.FieldText(6), "бакалавриат");
  EXPECT_EQ(Column(DM.QV_3_7_2, 7), (Names{"specialist"}));
  DM.TOsnPokaz_VPO.Reopen();
  EXPECT_EQ(DM.TOsnPokaz_VPO.RecordCount(), 3);
}

TEST_F(QueryResultsTest, SpoExportDropsUnknownIndicatorsAndRepeatsPerOrganisationRow) {
  AddTestOrganisation(DM, {"Колледж", "", "", "0123456789", ""});
  AddSpoValue("2.1", 1, "1", "known");
  AddSpoValue("10.5", 1, "1", "no Pokazateli row");
  DM.QVigruzka.Reopen();
  ASSERT_EQ(DM.QVigruzka.RecordCount(), 1);
  EXPECT_EQ(DM.QVigruzka.FieldText(0), "Колледж");
  EXPECT_EQ(DM.QVigruzka.FieldText(4), "2.1");
  EXPECT_EQ(DM.QVigruzka.FieldText(9), "known");
  AddTestOrganisation(DM, {"Колледж, второй ряд", "", "", "0123456789", ""});
  DM.QVigruzka.Reopen();
  EXPECT_EQ(DM.QVigruzka.RecordCount(), 2);
}

TEST_F(QueryResultsTest, EverySpoIndicatorOfTheGridsHasItsPokazateliRow) {
  std::set<std::string> numbers;
  DM.TPokaz.First();
  for (int i = 0; i < DM.TPokaz.RecordCount(); ++i, DM.TPokaz.Next()) {
    EXPECT_FALSE(DM.TPokaz.FieldText(1).empty());
    numbers.insert(DM.TPokaz.FieldText(0));
  }
#define KVOTAR_EXPECT_INDICATOR(name, number, type) EXPECT_EQ(numbers.count(number), 1u) << number;
  KVOTAR_SPO_GRID_QUERIES(KVOTAR_EXPECT_INDICATOR)
#undef KVOTAR_EXPECT_INDICATOR
  EXPECT_EQ(numbers.size(), 25u);
}

TEST_F(QueryResultsTest, LookupLineThreeSelectsTheProgrammeTypeOrLevel) {
  const int typeOne = DM.Q_Spec_sluj.RecordCount();
  EXPECT_EQ(Column(DM.Q_Spec_sluj, 1), Names(typeOne, "1"));
  DM.Q_Spec_sluj.Close();
  DM.Q_Spec_sluj.SetSqlLine(3, "2");
  DM.Q_Spec_sluj.Open();
  const Names typeTwo = Column(DM.Q_Spec_sluj, 1);
  EXPECT_EQ(typeTwo, Names(typeTwo.size(), "2"));
  EXPECT_EQ(Column(DM.Q_Spec_sluj, 0), Column(DM.QSpec_Spec, 0));
  DM.TProgr_Podg.Reopen();
  EXPECT_EQ(typeOne + static_cast<int>(typeTwo.size()), DM.TProgr_Podg.RecordCount());

  DM.QVSpec.Close();
  DM.QVSpec.SetSqlLine(3, "4");
  DM.QVSpec.Open();
  EXPECT_GT(DM.QVSpec.RecordCount(), 0);
  EXPECT_EQ(Column(DM.QVSpec, 2), Names(DM.QVSpec.RecordCount(), "4"));
}
}  // namespace
