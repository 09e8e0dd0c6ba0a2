#include "spo/spo_export.h"

#include "data/tdm.h"
#include "office/export_frame.h"
#include "office/select_folder.h"

namespace {
constexpr const char* kPrefix = "spo_";
constexpr const char* kFolderPrompt = "Выбрать папку для выгрузки файла КЦП для МО ВК";

// QVigruzka: columns 1 to 9 of an indicator row. Column 6 repeats the indicator number
// (field 4); the indicator's name (field 5) is not exported.
const std::vector<ExportColumn> kIndicatorColumns = {
    {0, true}, {1, true}, {2, true}, {3, true},  {4, true},
    {4, true}, {6, true}, {8, true}, {9, false},
};
// QVigDop: the INN stored with the value, the indicator number, the value.
const std::vector<ExportColumn> kSingleValueColumns = {{0, true}, {1, true}, {2, false}};
}  // namespace

void RunSpoExport(TDM& dm, Messages& messages, const std::string& programFolder,
                  const std::string& folder, const std::string& inn, const std::string& headName) {
  RunExport(messages, programFolder, folder, kPrefix, inn, headName,
            {dm.QVigruzka, kIndicatorColumns}, {dm.QVigDop, kSingleValueColumns});
}

std::optional<std::string> ChooseSpoExportFolder(FolderChooser& chooser) {
  // Always from the root, whatever the field holds.
  std::string folder = FileSystemRoot();
  if (!SelectFolder(chooser, kFolderPrompt, folder)) return std::nullopt;
  return folder;
}
