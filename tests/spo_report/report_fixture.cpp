#include "report_fixture.h"

#include "ui/handler_guard.h"

ReportTest::ReportTest() {
  dm.Connect(folder.DatabasePath(), DatabasePasswordSetting());
  dm.OpenTables();
  dm.OpenQueries();
  dm.TOrg.Insert();
  dm.TOrg.SetFieldText("Name_org", kOrganisationName);
  dm.TOrg.SetFieldText("Adress", "г. Вельдорск, ул. Мира, 1");
  dm.TOrg.SetFieldText("Director", kDirector);
  dm.TOrg.SetFieldText("INN", kInn);
  dm.TOrg.SetFieldText("Sokr", kShortName);
  dm.TOrg.Post();
  dm.TOrg.Reopen();
}

ReportTest::Programme ReportTest::FirstProgramme(int type) {
  TableDataset& programmes = dm.TProgr_Podg;
  auto field = [&](int row, const char* name) {
    return programmes.RowFieldText(row, programmes.FieldIndex(name));
  };
  for (int row = 0; row < programmes.RecordCount(); ++row)
    if (field(row, "FK_Tip_Progr") == std::to_string(type))
      return {field(row, "ID_Progr_Podg"), field(row, "Kod_Progr"), field(row, "Name_Progr")};
  throw std::runtime_error("no programme of type " + std::to_string(type));
}

ReportTest::Programme ReportTest::AddProgramme(int id, int type, const std::string& code,
                                               const std::string& name) {
  dm.TProgr_Podg.Insert();
  dm.TProgr_Podg.SetFieldInt("ID_Progr_Podg", id);
  dm.TProgr_Podg.SetFieldInt("FK_Tip_Progr", type);
  dm.TProgr_Podg.SetFieldText("Kod_Progr", code);
  dm.TProgr_Podg.SetFieldText("Name_Progr", name);
  dm.TProgr_Podg.Post();
  return {std::to_string(id), code, name};
}

void ReportTest::AddRecord(const std::string& number, int type, const Programme& programme,
                           const std::string& value) {
  dm.TPokaz_Org.Insert();
  dm.TPokaz_Org.SetFieldText("FK_Org", kInn);
  dm.TPokaz_Org.SetFieldText("FK_Nomer_Pokazat", number);
  dm.TPokaz_Org.SetFieldInt("FK_Spec", std::stoll(programme.id));
  dm.TPokaz_Org.SetFieldInt("FK_Tip_Spec", type);
  dm.TPokaz_Org.SetFieldText("Znachenie", value);
  dm.TPokaz_Org.SetFieldText("God_Ycheta", "2018");
  dm.TPokaz_Org.Post();
}

void ReportTest::ReopenGridQueries() {
  for (Query* query : dm.SpoGridQueries()) query->Reopen();
}

DocxDocument ReportTest::Report(const SpoSingleValueTexts& singleValues) {
  Guarded(messages,
          [&] { RunSpoReport(dm, messages, desktop, folder.Path(), kShortName, singleValues); });
  if (desktop.opened.empty()) throw std::runtime_error("no document was shown");
  return ReadDocx(desktop.opened.back());
}
