#include <cstring>
#include <filesystem>

#include "office/export_frame.h"

namespace {
constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
constexpr const char* kNotInFileNames = "<>:\"/\\|?*";
constexpr const char* kReplacement = "_";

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
}  // namespace

std::string ExportFileName(const std::string& folder, const std::string& prefix,
                           const std::string& inn, const std::string& headName) {
  std::string name = folder;
  if (!IsRoot(folder)) name += kSeparator;
  return name + prefix + FileNamePart(inn) + "_" + FileNamePart(headName) + ".qrx";
}
