#pragma once

#include <string>
#include <vector>

struct ZipEntry {
  std::string name;
  std::string data;
};

// Every entry of the archive at `path`, in archive order. Throws std::runtime_error when the file
// is not a zip archive or an entry cannot be read in full.
std::vector<ZipEntry> ReadZipEntries(const std::string& path);
