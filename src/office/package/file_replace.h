#pragma once

#include <cstddef>
#include <string>

// The longest file name, in bytes, ReplaceFileContents can write: the temporary name beside it
// is 16 bytes longer and must still fit the file system's 255.
constexpr size_t kLongestReplaceableFileName = 255 - 16;

// Every save: writes `bytes` to a new temporary file beside `path`, flushes it to the disk,
// renames it into place (replacing an existing file) and flushes the folder, so that neither a
// failure nor a power loss leaves a half-written or empty file. A failure removes the temporary
// file and throws OfficeError naming `path`.
void ReplaceFileContents(const std::string& path, const std::string& bytes);
