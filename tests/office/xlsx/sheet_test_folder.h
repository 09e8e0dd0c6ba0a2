/*
 * Gives a test a private directory under the system's temporary path, builds file paths inside it
 * and lists its entries, so leftover files can be checked.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

// A fresh temporary folder for one test, removed at its end.
class SheetTestFolder {
 public:
  SheetTestFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("kvotar-sheet-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~SheetTestFolder() {
    std::error_code ignored;
    // This overload reports file system errors through its argument, because an exception must not
    // leave a destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the original still uses it.
  SheetTestFolder(const SheetTestFolder&) = delete;
  SheetTestFolder& operator=(const SheetTestFolder&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& Path() const { return path_; }
  // The names of everything in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};
