#pragma once

#include <QString>
#include <string>
#include <vector>

#include "data/tdm.h"
#include "services/form_context.h"
#include "services/organisation_profile.h"
#include "spo/dobred.h"
#include "spo/zapolnenie.h"
#include "support/fakes.h"
#include "support/test_program_folder.h"
#include "ui/form_fixture.h"

class DataGrid;
class QPushButton;

inline constexpr const char* kTestInn = "7701234567";

class FixedProfile : public OrganisationProfile {
 public:
  std::string ShortName() const override { return "Колледж"; }
  std::string Inn() const override { return kTestInn; }
  std::string HeadName() const override { return "Иванов И.И."; }
};

// Remembers what a dataset told its listeners.
class EventLog : public DataListener {
 public:
  explicit EventLog(Dataset& dataset) : dataset_(dataset) { dataset_.Subscribe(this); }
  ~EventLog() override { dataset_.Unsubscribe(this); }
  void DataChanged(DataEvent event) override { events.push_back(event); }
  int Count(DataEvent event) const;
  std::vector<DataEvent> events;

 private:
  Dataset& dataset_;
};

// The workbook and its value dialog on a database of their own, created before the database is
// opened as at start-up, with one organisation and its three single-value rows.
class SpoWorkbook {
 public:
  // As on a first run the single-value queries may still be as opened before the rows existed.
  enum class SingleValueQueries { Reopened, Stale };
  explicit SpoWorkbook(SingleValueQueries queries = SingleValueQueries::Reopened);

  QPushButton& Button(int number);  // sSpeedButtonN of the workbook
  DataGrid& Grid(int number);       // DBGridEhN
  Query& GridQuery(int selector) { return *dm.SpoGridQueries()[selector - 1]; }

  // A Pokazateli_Org row written directly: returns its ID_Pokazatel.
  std::string SeedRow(const char* indicator, int type, const std::string& code,
                      const std::string& value);
  std::string ProgrammeId(const std::string& code);
  void TypeValue(const QString& text);

  // Field `column` of the Pokazateli_Org row with key `id`, "" when none.
  std::string StoredField(const std::string& id, const std::string& column);
  int StoredRows();

  TestProgramFolder folder;
  ScriptedMessages messages;
  FakeDesktop desktop;
  FakeFolderChooser folders;
  FormContext context{messages, desktop, folders, folder.Path()};
  FixedProfile profile;
  TDM dm;
  TForm3 form3{dm, context};
  TForm2 form2{dm, form3, profile, context};
};
