/*
 * Moves the organisation's texts between the profile and TOrg, and seeds the rows of single
 * values. A first save runs in one transaction: re-open, edit or insert the organisation, seed,
 * commit, then re-open the active datasets. A later save only edits the current row. Both go
 * through PostOrganisation.
 */
#include "app/organisation_record.h"

#include <initializer_list>

#include "data/connection.h"
#include "data/field_positions.h"
#include "data/spo_single_values.h"
#include "data/tdm.h"
#include "vo/vo_grids.h"

namespace {
const char kSeedValue[] = "0";
const char kSeedYear[] = "2018";

// TOrg must already be in edit or insert state; the caller chooses which. The re-open at the end
// makes later reads come from the stored row.
void PostOrganisation(TDM& dm, const OrganisationTexts& texts) {
  const std::pair<const char*, const std::string*> columns[] = {{"Name_org", &texts.name},
                                                                {"Adress", &texts.address},
                                                                {"Director", &texts.director},
                                                                {"INN", &texts.inn},
                                                                {"Sokr", &texts.shortName}};
  for (const auto& [column, text] : columns) dm.TOrg.SetFieldText(column, *text);
  dm.TOrg.Post();
  dm.TOrg.Reopen();
}

bool HasRowWith(const Dataset& dataset, const char* column, const std::string& value) {
  const int position = dataset.FieldIndex(column);
  for (int row = 0; row < dataset.RecordCount(); ++row) {
    if (dataset.RowFieldText(row, position) == value) return true;
  }
  return false;
}

// Checks indicator by indicator, so a partly filled table gains only what it lacks: with all but
// one present, one row is added. Existing values are not overwritten.
void SeedSpoSingleValues(TDM& dm, const std::string& inn) {
  for (const SpoSingleValueQuery& value : kSpoSingleValueQueries) {
    if (HasRowWith(dm.TDop_Pokaz, "FK_Nomer_Pokazat", value.indicator)) continue;
    dm.TDop_Pokaz.Insert();
    dm.TDop_Pokaz.SetFieldText("FK_Org", inn);
    dm.TDop_Pokaz.SetFieldText("FK_Nomer_Pokazat", value.indicator);
    dm.TDop_Pokaz.SetFieldText("Znachenie", kSeedValue);
    dm.TDop_Pokaz.SetFieldText("God_Ycheta", kSeedYear);
    dm.TDop_Pokaz.Post();
  }
  dm.TDop_Pokaz.Reopen();
}

// Here the values are columns of a single row, so the test is whether any row exists. An existing
// row is left as it is, even if some of its columns are empty.
void SeedVoSingleValues(TDM& dm, const std::string& inn) {
  if (dm.TPokaz_VPO.RecordCount() == 0) {
    dm.TPokaz_VPO.Insert();
    dm.TPokaz_VPO.SetFieldText("FK_Org", inn);
    for (const VoSingleValue& value : kVoSingleValues) {
      dm.TPokaz_VPO.SetFieldText(value.column, kSeedValue);
    }
    dm.TPokaz_VPO.Post();
  }
  dm.TPokaz_VPO.Reopen();
}

void ReopenAll(std::initializer_list<Dataset*> datasets) {
  for (Dataset* dataset : datasets) dataset->Reopen();
}
}  // namespace

OrganisationTexts RecordedOrganisation(const TDM& dm) {
  const auto field = [&dm](int position) { return dm.TOrg.FieldText(position); };
  // The order must match the members of OrganisationTexts. They are all strings, so a swapped pair
  // would compile and put texts in the wrong fields.
  return {field(OrganisationField::kNameOrg), field(OrganisationField::kAdress),
          field(OrganisationField::kDirector), field(OrganisationField::kInn),
          field(OrganisationField::kSokr)};
}

void RecordNewOrganisation(TDM& dm, const OrganisationTexts& texts) {
  try {
    // Lives inside the try block, so on an exception it is destroyed, and rolls back, before the
    // handler re-opens the datasets.
    TransactionScope transaction(dm.ADOConnection1);
    // Another instance on the same file may have saved since these were opened: decide from
    // what the file holds now, under the write lock.
    ReopenAll({&dm.TOrg, &dm.TDop_Pokaz, &dm.TPokaz_VPO});
    if (dm.TOrg.HasCurrentRow()) {
      dm.TOrg.Edit();
    } else {
      dm.TOrg.Insert();
    }
    PostOrganisation(dm, texts);
    SeedSpoSingleValues(dm, dm.TOrg.FieldText(OrganisationField::kInn));
    SeedVoSingleValues(dm, texts.inn);
    transaction.Commit();
  } catch (...) {
    // The rollback took the posts back; the datasets must not go on showing them.
    ReopenAll({&dm.TOrg, &dm.TDop_Pokaz, &dm.TPokaz_VPO});
    throw;
  }
  // The seeded single values, and whatever another instance wrote, show only after a re-open.
  dm.ReopenActive();
}

void UpdateOrganisation(TDM& dm, const OrganisationTexts& texts) {
  dm.TOrg.Edit();
  PostOrganisation(dm, texts);
}
