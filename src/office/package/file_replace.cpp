#include "office/package/file_replace.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

#include "office/package/office_error.h"

namespace fs = std::filesystem;

namespace {
std::string Failure(const std::string& path, const std::string& reason) {
  return "Не удалось сохранить файл " + Quoted(path) + ": " + reason;
}

// "." + name + "." + at most 10 digits + ".tmp".
fs::path TemporaryNameBeside(const fs::path& target) {
  std::random_device random;
  return target.parent_path() /
         ("." + target.filename().string() + "." + std::to_string(random()) + ".tmp");
}

#ifdef _WIN32
int CreateNew(const fs::path& file) {
  return _wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long WriteSome(int fd, const char* data, size_t size) {
  return _write(fd, data, static_cast<unsigned>(std::min<size_t>(size, 1u << 30)));
}
int Sync(int fd) { return _commit(fd); }
int Close(int fd) { return _close(fd); }
// Windows cannot flush a folder; its rename is recorded by the file system's own journal.
void SyncFolder(const fs::path&, const std::string&) {}
#else
// Never through a link, never over an existing file.
int CreateNew(const fs::path& file) {
  return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}
long WriteSome(int fd, const char* data, size_t size) { return ::write(fd, data, size); }
int Sync(int fd) { return ::fsync(fd); }
int Close(int fd) { return ::close(fd); }

// Makes the rename itself durable. A file system that cannot sync folders says EINVAL.
void SyncFolder(const fs::path& folder, const std::string& path) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw OfficeError(Failure(path, std::strerror(errno)));
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  const int savedErrno = errno;
  ::close(fd);
  if (!synced) throw OfficeError(Failure(path, std::strerror(savedErrno)));
}
#endif

// Writes and syncs a new file; returns 0, or the errno of the first failure with nothing left
// behind (a name that was taken stays as it was).
int WriteSynced(const fs::path& file, const std::string& bytes) {
  const int fd = CreateNew(file);
  if (fd < 0) return errno;
  int failure = 0;
  size_t done = 0;
  while (failure == 0 && done < bytes.size()) {
    const long written = WriteSome(fd, bytes.data() + done, bytes.size() - done);
    if (written > 0) {
      done += static_cast<size_t>(written);
    } else if (written == 0 || errno != EINTR) {
      failure = written == 0 ? EIO : errno;
    }
  }
  if (failure == 0 && Sync(fd) != 0) failure = errno;
  if (Close(fd) != 0 && failure == 0) failure = errno;
  if (failure != 0) {
    std::error_code ignored;
    fs::remove(file, ignored);
  }
  return failure;
}
}  // namespace

void ReplaceFileContents(const std::string& path, const std::string& bytes) {
  const fs::path target(path);
  const fs::path temporary = TemporaryNameBeside(target);
  if (const int error = WriteSynced(temporary, bytes)) {
    throw OfficeError(Failure(path, std::strerror(error)));
  }
  std::error_code error;
  fs::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw OfficeError(Failure(path, error.message()));
  }
  SyncFolder(target.parent_path(), path);
}
