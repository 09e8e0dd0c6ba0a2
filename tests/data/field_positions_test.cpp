#include "data/field_positions.h"

#include <gtest/gtest.h>

#include "data_module_fixture.h"

namespace {
using FieldPositionsTest = DataModuleTest;

struct NamedPosition {
  int position;
  const char* field;
};

void ExpectPositions(Dataset& dataset, std::initializer_list<NamedPosition> positions) {
  if (!dataset.Active()) dataset.Open();
  for (const NamedPosition& named : positions) {
    EXPECT_EQ(named.position, dataset.FieldIndex(named.field))
        << dataset.Name() << "." << named.field;
  }
}

TEST_F(FieldPositionsTest, EachNamedPositionIsItsFieldsIndexInItsDataset) {
  for (Query* grid : DM.SpoGridQueries()) {
    ExpectPositions(*grid, {{GridField::kKey, "ID_Pokazatel"},
                            {GridField::kZnachenie, "Znachenie"},
                            {SpoGridField::kFkSpec, "FK_Spec"},
                            {SpoGridField::kKodProgr, "Kod_Progr"},
                            {SpoGridField::kNameProgr, "Name_Progr"}});
  }
  for (Query* grid : DM.VoGridQueries()) {
    ExpectPositions(*grid, {{GridField::kKey, "ID_Pokazat"},
                            {GridField::kZnachenie, "Znachenie"},
                            {VoGridField::kFkSpec, "FK_Spec"},
                            {VoGridField::kNameSpecVpo, "Name_specVPO"}});
  }
  ExpectPositions(DM.TOrg, {{OrganisationField::kNameOrg, "Name_org"},
                            {OrganisationField::kAdress, "Adress"},
                            {OrganisationField::kDirector, "Director"},
                            {OrganisationField::kInn, "INN"},
                            {OrganisationField::kSokr, "Sokr"}});
  ExpectPositions(DM.TPokaz_VPO, {{PokazVpoField::kFirstValue, "1_1"}});
  for (Query* exported : {&DM.QVigruzka, &DM.QVigruzkaVPO}) {
    ExpectPositions(*exported, {{ExportField::kNameOrg, "Name_org"},
                                {ExportField::kAdress, "Adress"},
                                {ExportField::kDirector, "Director"},
                                {ExportField::kInn, "INN"}});
  }
  ExpectPositions(DM.QVigruzka, {{VigruzkaField::kFkNomerPokazat, "FK_Nomer_Pokazat"},
                                 {VigruzkaField::kKodProgr, "Kod_Progr"},
                                 {VigruzkaField::kFkTipSpec, "FK_Tip_Spec"},
                                 {VigruzkaField::kZnachenie, "Znachenie"}});
  ExpectPositions(DM.QVigDop, {{VigDopField::kFkOrg, "FK_Org"},
                               {VigDopField::kFkNomerPokazat, "FK_Nomer_Pokazat"},
                               {VigDopField::kZnachenie, "Znachenie"}});
  ExpectPositions(DM.QVigruzkaVPO, {{VigruzkaVpoField::kFkNomerPokazatel, "FK_Nomer_Pokazatel"},
                                    {VigruzkaVpoField::kFkSpec, "FK_Spec"},
                                    {VigruzkaVpoField::kFkUroven, "FK_Uroven"},
                                    {VigruzkaVpoField::kZnachenie, "Znachenie"}});
}
}  // namespace
