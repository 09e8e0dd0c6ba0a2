#include "vo_report_fixture.h"

#include "ui/handler_guard.h"
#include "vo_report/vo_report.h"

const char* const kPokazVpoColumns[26] = {"1_1",  "1_2",  "1_3",  "1_4",  "2_3",  "6_1",  "6_2",
                                          "6_3",  "7_1",  "7_2",  "7_3",  "7_4",  "8_1",  "8_2",
                                          "9_3",  "10_1", "10_2", "10_3", "11_1", "11_2", "11_3",
                                          "12_1", "12_2", "12_3", "13_1", "13_2"};

VoReportTest::VoReportTest() {
  dm.TPokaz_VPO.Insert();
  dm.TPokaz_VPO.SetFieldText("FK_Org", kInn);
  for (const char* column : kPokazVpoColumns) dm.TPokaz_VPO.SetFieldText(column, "0");
  dm.TPokaz_VPO.Post();
  dm.TPokaz_VPO.Reopen();
}

VoReportTest::Speciality VoReportTest::FirstSpeciality(int level) {
  TableDataset& specialities = dm.TSpec_VPO;
  auto field = [&](int row, const char* name) {
    return specialities.RowFieldText(row, specialities.FieldIndex(name));
  };
  for (int row = 0; row < specialities.RecordCount(); ++row)
    if (field(row, "FK_Uroven") == std::to_string(level))
      return {field(row, "ID_SpecVPO"), field(row, "Name_specVPO")};
  throw std::runtime_error("no speciality of level " + std::to_string(level));
}

void VoReportTest::AddValue(TDM& into, const std::string& number, const Speciality& speciality,
                            const std::string& value, const std::string& organisation) {
  TableDataset& values = into.TOsnPokaz_VPO;
  values.Insert();
  values.SetFieldText("FK_Org", organisation);
  values.SetFieldText("FK_Spec", speciality.code);
  values.SetFieldInt("FK_Uroven", std::stoi(number.substr(number.rfind('.') + 1)));
  values.SetFieldText("FK_Nomer_Pokazatel", number);
  values.SetFieldText("Znachenie", value);
  values.Post();
}

void VoReportTest::ReopenVoGridQueries() {
  for (Query* query : dm.VoGridQueries()) query->Reopen();
}

DocxDocument VoReportTest::VoReport() {
  Guarded(messages, [&] { RunVoReport(dm, messages, desktop, folder.Path(), kShortName); });
  if (desktop.opened.empty()) throw std::runtime_error("no document was shown");
  return ReadDocx(desktop.opened.back());
}
