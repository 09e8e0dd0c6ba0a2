#pragma once

#include <string>

// A program folder of the test's own in a fresh temporary directory: a pristine db.sqlite made
// from dist/, the templates as the build generates them and the style sheet of the built program
// folder. Removed at the end.
class TestProgramFolder {
 public:
  TestProgramFolder();
  ~TestProgramFolder();
  TestProgramFolder(const TestProgramFolder&) = delete;
  TestProgramFolder& operator=(const TestProgramFolder&) = delete;

  const std::string& Path() const { return path_; }  // ends in a separator
  std::string DatabasePath() const { return path_ + "db.sqlite"; }

 private:
  std::string path_;
};
