#pragma once

#include <string>

class TDM;

// The profile's five texts, as they stand in its fields.
struct OrganisationTexts {
  std::string name;       // Edit1 -> Name_org
  std::string address;    // Edit3 -> Adress
  std::string director;   // Edit2 -> Director
  std::string inn;        // MaskEdit1 -> INN
  std::string shortName;  // sEdit2 -> Sokr
};

// The texts of TOrg's current row; all "" when it has none.
OrganisationTexts RecordedOrganisation(const TDM& dm);

// The first save: records the organisation and the single-value rows both workbooks rely on,
// all in one transaction, so a failure leaves the file as it was. It decides from what the file
// holds inside that transaction, not from what was read before (another instance may have saved
// meanwhile): an organisation row there, named or not, is filled instead of adding a second;
// seed rows that exist already are kept. Then re-opens every open dataset.
void RecordNewOrganisation(TDM& dm, const OrganisationTexts& texts);

// Every save: writes the texts into the current row of TOrg and re-opens it. Fails, writing
// nothing, when TOrg has no current row.
void UpdateOrganisation(TDM& dm, const OrganisationTexts& texts);
