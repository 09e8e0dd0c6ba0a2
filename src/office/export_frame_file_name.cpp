#include <cstring>
#include <filesystem>

#include "office/export_frame.h"
#include "office/package/file_replace.h"

namespace {
constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
constexpr const char* kNotInFileNames = "<>:\"/\\|?*";
constexpr const char* kReplacement = "_";
constexpr const char* kExtension = ".qrx";

bool IsRoot(const std::string& folder) {
#ifdef _WIN32
  return folder.size() >= 2 && folder.compare(folder.size() - 2, 2, ":\\") == 0;
#else
  return folder == "/";
#endif
}

// One part of the name as typed, made safe to stand inside a single file name.
std::string FileNamePart(const std::string& text) {
  std::string safe;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    if (text.compare(i, 2, "..") == 0) {
      safe += kReplacement;
      ++i;
    } else if (code < 0x20 || code == 0x7F || std::strchr(kNotInFileNames, text[i])) {
      safe += kReplacement;
    } else {
      safe += text[i];
    }
  }
  return safe;
}

// At most `bytes` long, cut before a UTF-8 continuation byte so no character is split.
std::string Shortened(const std::string& text, size_t bytes) {
  if (text.size() <= bytes) return text;
  size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}
}  // namespace

std::string ExportFileName(const std::string& folder, const std::string& prefix,
                           const std::string& inn, const std::string& headName) {
  std::string name = folder;
  if (!IsRoot(folder)) name += kSeparator;
  // A long head's name is shortened first, then the INN, so that the file can be saved.
  const size_t room = kLongestReplaceableFileName - (prefix + "_" + kExtension).size();
  const std::string innPart = Shortened(FileNamePart(inn), room);
  const std::string headPart = Shortened(FileNamePart(headName), room - innPart.size());
  return name + prefix + innPart + "_" + headPart + kExtension;
}
