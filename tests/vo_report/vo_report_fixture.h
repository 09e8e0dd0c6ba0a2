#pragma once

#include <string>

#include "report_fixture.h"

// The report fixture with the seed row of the single values ("0" in every column), as the
// profile's first save leaves it.
class VoReportTest : public ReportTest {
 protected:
  VoReportTest();

  // What the workbook does after a write: its grids' queries show the table as it is.
  void ReopenVoGridQueries();
  // Runs the report as the workbook's button does; returns the document shown last.
  DocxDocument VoReport();
};

// The 26 value columns of PokazVPO in column order: fields 2 to 27.
extern const char* const kPokazVpoColumns[26];
