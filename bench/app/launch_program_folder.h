#pragma once

#include <string>

#include "support/test_program_folder.h"

// A program folder with the executable beside its files and, when `valueRows` > 0, that many
// СПО and that many ВО value rows spread over every grid query's indicators and programmes.
class LaunchProgramFolder {
 public:
  explicit LaunchProgramFolder(int valueRows);
  std::string Executable() const { return folder_.Path() + "kvotar"; }

 private:
  TestProgramFolder folder_;
};
