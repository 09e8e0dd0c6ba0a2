#pragma once

#include <memory>

#include "data/tdm.h"
#include "support/test_program_folder.h"

// A fresh program folder whose database holds an organisation and `records` generated rows.
struct ReportDatabase {
  explicit ReportDatabase(int records);
  TestProgramFolder folder;
  TDM dm;
};
