#pragma once

#include "data/tdm.h"
#include "support/test_program_folder.h"

// A fresh program folder whose database holds one organisation, `rows` generated Pokazateli_Org
// rows over every indicator and programme, and the three single values; connected, with nothing
// open.
struct ExportBenchDatabase {
  explicit ExportBenchDatabase(int rows);
  TestProgramFolder folder;
  TDM dm;
};
