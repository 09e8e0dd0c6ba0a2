/*
 * Reads a whole archive into memory through libzip, entry by entry, and throws at the first one it
 * cannot read in full.
 */
#include "office/package/zip_read_back.h"

#include <zip.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace {
struct ArchiveCloser {
  // Closes without writing, and runs on the throwing paths too because the archive is held by a
  // unique_ptr.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
}  // namespace

std::vector<ZipEntry> ReadZipEntries(const std::string& path) {
  int error = 0;
  const std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
  if (!archive) throw std::runtime_error("not a zip: " + path);
  std::vector<ZipEntry> entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), index, 0, &stat) != 0) {
      throw std::runtime_error("unreadable entry in " + path);
    }
    std::string data(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(archive.get(), index, 0);
    const zip_int64_t read = file ? zip_fread(file, data.data(), stat.size) : -1;
    if (file) zip_fclose(file);
    // A short read counts as a failure just like an error, so callers do not receive data padded
    // with the zeros `data` was filled with.
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
      throw std::runtime_error("entry " + std::string(stat.name) + " of " + path +
                               " is unreadable");
    }
    entries.push_back({stat.name, std::move(data)});
  }
  return entries;
}
