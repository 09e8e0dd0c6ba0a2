#pragma once

#include <QString>
#include <string>

#include "data/tdm.h"
#include "services/form_context.h"
#include "services/organisation_profile.h"
#include "support/fakes.h"
#include "support/test_program_folder.h"
#include "ui/form_fixture.h"
#include "vo/dobred_vpo.h"
#include "vo/zapolnenie_vpo.h"

class DataEdit;
class DataGrid;
class QPushButton;

inline constexpr const char* kVoInn = "7707654321";

// The profile's fields as a test sets them.
class TypedProfile : public OrganisationProfile {
 public:
  std::string ShortName() const override { return shortName; }
  std::string Inn() const override { return inn; }
  std::string HeadName() const override { return headName; }
  std::string shortName = "Университет", inn = kVoInn, headName = "Петров П.П.";
};

// The ВО workbook and its value dialog on a database of their own, created before the database
// is opened as at start-up, with one saved organisation and, unless told otherwise, its seed row
// of single values.
class VoWorkbook {
 public:
  enum class SeedRow { Present, Missing };
  explicit VoWorkbook(SeedRow seed = SeedRow::Present);

  QPushButton& Button(int number);    // sSpeedButtonN of the workbook
  DataGrid& Grid(int number);         // DBGridEhN
  DataEdit& SingleValue(int number);  // sDBEditN
  Query& GridQuery(const char* name) { return dm.query(name); }

  // An OSnPokazVPO row written directly: returns its ID_Pokazat.
  std::string AddStoredRow(const std::string& number, int level, const std::string& code,
                           const std::string& value);
  // A speciality code of `level`, the n-th in SpecVPO.
  std::string Speciality(int level, int n = 0);
  void TypeValue(const QString& text);

  // Field `column` of the OSnPokazVPO row with key `id`, "" when none.
  std::string StoredField(const std::string& id, const std::string& column);
  int StoredRows();
  // The stored single value of `column`, read afresh.
  std::string StoredSingleValue(const std::string& column);
  // Deletes the row of `table` that `filter` finds, behind the forms' back.
  void DeleteBehindTheBack(Dataset& table, const std::string& filter);

  TestProgramFolder folder;
  ScriptedMessages messages;
  FakeDesktop desktop;
  FakeFolderChooser folders;
  FormContext context{messages, desktop, folders, folder.Path()};
  TypedProfile profile;
  TDM dm;
  TForm6 form6{dm, context};
  TForm5 form5{dm, form6, profile, context};
};
