/*
 * Sets up the data for the report tests and runs the report on it. The constructor opens the data
 * module in the test's own folder and records one organisation; the Add methods then write rows
 * that belong to it unless told otherwise. Grid queries must be reopened after such writes and
 * before Report(), which runs the report and reads back the newest document.
 */
#include "report_fixture.h"

#include "services/handler_guard.h"
#include "support/data_module_seed.h"

namespace {
// The first row of `table` whose field `key` reads `value`; -1 when none does.
int FirstRowWhere(const TableDataset& table, const char* key, const std::string& value) {
  // The column is looked up once, and values are compared as text, so numeric keys are passed in
  // through std::to_string.
  const int field = table.FieldIndex(key);
  for (int row = 0; row < table.RecordCount(); ++row)
    if (table.RowFieldText(row, field) == value) return row;
  return -1;
}

std::string TextAt(const TableDataset& table, int row, const char* field) {
  return table.RowFieldText(row, table.FieldIndex(field));
}
}  // namespace

ReportTest::ReportTest() {
  // Must come first, because the organisation is written through the data module opened here.
  StartDataModule(dm, folder.DatabasePath());
  AddTestOrganisation(
      dm, {kOrganisationName, "г. Вельдорск, ул. Мира, 1", kDirector, kInn, kShortName});
}

ReportTest::Programme ReportTest::FirstProgramme(int type) {
  const TableDataset& programmes = dm.TProgr_Podg;
  const int row = FirstRowWhere(programmes, "FK_Tip_Progr", std::to_string(type));
  // A missing type stops the test here with a clear message instead of reading row -1.
  if (row < 0) throw std::runtime_error("no programme of type " + std::to_string(type));
  return {TextAt(programmes, row, "ID_Progr_Podg"), TextAt(programmes, row, "Kod_Progr"),
          TextAt(programmes, row, "Name_Progr")};
}

ReportTest::Programme ReportTest::AddProgramme(int id, int type, const std::string& code,
                                               const std::string& name) {
  dm.TProgr_Podg.Insert();
  dm.TProgr_Podg.SetFieldInt("ID_Progr_Podg", id);
  dm.TProgr_Podg.SetFieldInt("FK_Tip_Progr", type);
  dm.TProgr_Podg.SetFieldText("Kod_Progr", code);
  dm.TProgr_Podg.SetFieldText("Name_Progr", name);
  dm.TProgr_Podg.Post();
  // Returned in the form FirstProgramme gives, so the result can go straight to AddRecord.
  return {std::to_string(id), code, name};
}

void ReportTest::AddRecord(const std::string& number, int type, const Programme& programme,
                           const std::string& value) {
  dm.TPokaz_Org.Insert();
  dm.TPokaz_Org.SetFieldText("FK_Org", kInn);
  dm.TPokaz_Org.SetFieldText("FK_Nomer_Pokazat", number);
  // The id travels as text and is parsed here; one that is not a number throws.
  dm.TPokaz_Org.SetFieldInt("FK_Spec", std::stoll(programme.id));
  dm.TPokaz_Org.SetFieldInt("FK_Tip_Spec", type);
  dm.TPokaz_Org.SetFieldText("Znachenie", value);
  dm.TPokaz_Org.SetFieldText("God_Ycheta", "2018");
  dm.TPokaz_Org.Post();
}

ReportTest::Speciality ReportTest::FirstSpeciality(int level) {
  const TableDataset& specialities = dm.TSpec_VPO;
  const int row = FirstRowWhere(specialities, "FK_Uroven", std::to_string(level));
  if (row < 0) throw std::runtime_error("no speciality of level " + std::to_string(level));
  return {TextAt(specialities, row, "ID_SpecVPO"), TextAt(specialities, row, "Name_specVPO")};
}

void ReportTest::AddValue(TDM& into, const std::string& number, const Speciality& speciality,
                          const std::string& value, const std::string& organisation) {
  TableDataset& values = into.TOsnPokaz_VPO;
  values.Insert();
  values.SetFieldText("FK_Org", organisation);
  // This table links by the speciality's code, whereas AddRecord links by the programme's id.
  values.SetFieldText("FK_Spec", speciality.code);
  // The level is the last part of the number: for "2.1.1" the last dot is at 3, so substr(4) gives
  // 1. Without a dot, npos + 1 wraps to 0 and the whole text is parsed.
  values.SetFieldInt("FK_Uroven", std::stoi(number.substr(number.rfind('.') + 1)));
  values.SetFieldText("FK_Nomer_Pokazatel", number);
  values.SetFieldText("Znachenie", value);
  values.Post();
}

void ReportTest::ReopenGridQueries() {
  // Covers the SPO grids; a test that uses another query, such as QV_2_1_1, reopens it itself.
  for (Query* query : dm.SpoGridQueries()) query->Reopen();
}

DocxDocument ReportTest::Report(const SpoSingleValueTexts& singleValues) {
  Guarded(messages,
          [&] { RunSpoReport(dm, messages, desktop, folder.Path(), kShortName, singleValues); });
  return LastShownDocument();
}

DocxDocument ReportTest::LastShownDocument() const {
  if (desktop.opened.empty()) throw std::runtime_error("no document was shown");
  // The newest document, which may come from an earlier run if the latest one opened nothing.
  // Tests with several reports should also check the size of desktop.opened.
  return ReadDocx(desktop.opened.back());
}
