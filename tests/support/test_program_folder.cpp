#include "support/test_program_folder.h"

#include <atomic>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
// What the built program folder gives a test: neither its database, nor its executable, nor its
// templates, which a user may have changed; the test gets fresh ones of each instead.
bool IsProgramFile(const fs::path& path) {
  const std::string name = path.filename().string();
  return name.rfind("db.sqlite", 0) != 0 && name != "kvotar" &&
         !fs::exists(fs::path(KVOTAR_TEMPLATE_DIR) / name);
}

std::string UniqueFolderName() {
  static std::atomic<int> counter{0};
  std::random_device random;
  return "kvotar-test-" + std::to_string(random()) + "-" + std::to_string(counter++);
}
}  // namespace

TestProgramFolder::TestProgramFolder() {
  const fs::path folder = fs::temp_directory_path() / UniqueFolderName();
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(KVOTAR_PROGRAM_DIR)) {
    if (!IsProgramFile(entry.path())) continue;
    fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive);
  }
  fs::copy(KVOTAR_TEMPLATE_DIR, folder, fs::copy_options::recursive);
  fs::copy_file(KVOTAR_PRISTINE_DB, folder / "db.sqlite");
  path_ = folder.string() + "/";
}

TestProgramFolder::~TestProgramFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}
