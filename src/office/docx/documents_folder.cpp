#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "office/docx/documents_folder.h"
#include "office/package/office_error.h"

namespace fs = std::filesystem;

namespace {
std::string CannotMake(const std::string& folder, const std::string& reason) {
  return "Не удалось создать папку " + Quoted(folder) + ": " + reason;
}

#ifdef _WIN32
// The temporary folder on Windows is the user's own.
std::string MadeFolder() {
  const fs::path folder = fs::temp_directory_path() / "kvotar-documents";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw OfficeError(CannotMake(folder.string(), error.message()));
  return folder.string();
}

bool StillThere(const std::string& folder) { return fs::is_directory(folder); }
#else
constexpr char kFolderPattern[] = "kvotar-documents-XXXXXX";

// A folder of this user's that nobody else can enter, and not a link to one.
bool IsPrivateFolder(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
         (info.st_mode & 0777) == 0700;
}

// The session's runtime folder, which is the user's alone; else the system's temporary folder,
// in which mkdtemp makes a new folder that only the user can enter.
fs::path BaseFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/' && IsPrivateFolder(runtime)) return runtime;
  return fs::temp_directory_path();
}

std::string MadeFolder() {
  std::string folder = (BaseFolder() / kFolderPattern).string();
  if (!::mkdtemp(folder.data())) throw OfficeError(CannotMake(folder, std::strerror(errno)));
  if (!IsPrivateFolder(folder)) throw OfficeError(CannotMake(folder, "папка доступна другим"));
  return folder;
}

bool StillThere(const std::string& folder) { return IsPrivateFolder(folder); }
#endif

// This run's folder, removed at the end when nothing is left in it.
struct DocumentsFolder {
  ~DocumentsFolder() {
    std::error_code ignored;
    if (!path.empty()) fs::remove(path, ignored);
  }
  std::mutex guard;
  std::string path;
};
}  // namespace

std::string GeneratedDocumentsFolder() {
  static DocumentsFolder folder;
  const std::lock_guard<std::mutex> lock(folder.guard);
  if (folder.path.empty() || !StillThere(folder.path)) folder.path = MadeFolder();
  return folder.path;
}
