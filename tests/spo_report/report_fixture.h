#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/tdm.h"
#include "docx_reader.h"
#include "spo_report/spo_report.h"
#include "support/fakes.h"
#include "support/test_program_folder.h"

constexpr char kOrganisationName[] = "ГБПОУ «Вельдорский технологический колледж»";
constexpr char kDirector[] = "Петрова Анна Сергеевна";
constexpr char kInn[] = "7701234567";
constexpr char kShortName[] = "ВТК";

// A program folder of its own with an organisation recorded and every dataset open.
class ReportTest : public ::testing::Test {
 protected:
  struct Programme {
    std::string id, code, name;
  };
  struct Speciality {
    std::string code, name;
  };

  ReportTest();

  Programme FirstProgramme(int type);
  Programme AddProgramme(int id, int type, const std::string& code, const std::string& name);
  void AddRecord(const std::string& number, int type, const Programme& programme,
                 const std::string& value);
  // The higher-education records, for the ВО report and the builder.
  Speciality FirstSpeciality(int level);
  void AddValue(TDM& into, const std::string& number, const Speciality& speciality,
                const std::string& value, const std::string& organisation = kInn);
  void AddValue(const std::string& number, const Speciality& speciality, const std::string& value) {
    AddValue(dm, number, speciality, value);
  }
  // What the workbook does after a write: its grids' queries show the table as it is.
  void ReopenGridQueries();
  // Runs the report as the workbook's button does; returns the document shown last.
  DocxDocument Report(const SpoSingleValueTexts& singleValues = {});
  // The document the desktop was given last; throws when none was.
  DocxDocument LastShownDocument() const;

  TestProgramFolder folder;
  TDM dm;
  ScriptedMessages messages;
  FakeDesktop desktop;
};

// Column-2 texts of the four fixed-text kinds, as the report prints them.
constexpr char kSubHeadingType1[] =
    "      программ подготовки квалифицированных рабочих, служащих, в том числе:";
constexpr char kSubHeadingType2[] =
    "      программ подготовки специалистов среднего звена, в том числе:";
