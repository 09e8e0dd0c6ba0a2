#pragma once

#include <string>

#include "report_fixture.h"

// The report fixture with the seed row of the single values ("0" in every column), as the
// profile's first save leaves it, and helpers for the higher-education records.
class VoReportTest : public ReportTest {
 protected:
  struct Speciality {
    std::string code, name;
  };

  VoReportTest();

  Speciality FirstSpeciality(int level);
  void AddValue(TDM& into, const std::string& number, const Speciality& speciality,
                const std::string& value, const std::string& organisation = kInn);
  void AddValue(const std::string& number, const Speciality& speciality, const std::string& value) {
    AddValue(dm, number, speciality, value);
  }
  // What the workbook does after a write: its grids' queries show the table as it is.
  void ReopenVoGridQueries();
  // Runs the report as the workbook's button does; returns the document shown last.
  DocxDocument VoReport();
};

// The 26 value columns of PokazVPO in column order: fields 2 to 27.
extern const char* const kPokazVpoColumns[26];
