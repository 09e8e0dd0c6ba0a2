/*
 * Brings a data module into working state and fills in an organisation for the tests. Connecting
 * comes first, then tables, then queries; the organisation is posted through TOrg, which is
 * re-opened to read the stored row.
 */
#include "support/data_module_seed.h"

#include "data/tdm.h"

void StartDataModule(TDM& dm, const std::string& path) {
  dm.Connect(path, DatabasePasswordSetting());
  dm.OpenTables();
  dm.OpenQueries();
}

void AddTestOrganisation(TDM& dm, const TestOrganisation& organisation) {
  dm.TOrg.Insert();
  dm.TOrg.SetFieldText("Name_org", organisation.name);
  dm.TOrg.SetFieldText("Adress", organisation.address);
  dm.TOrg.SetFieldText("Director", organisation.director);
  dm.TOrg.SetFieldText("INN", organisation.inn);
  dm.TOrg.SetFieldText("Sokr", organisation.shortName);
  dm.TOrg.Post();
  dm.TOrg.Reopen();
}
