#include "spo/spo_export.h"

#include "data/tdm.h"
#include "office/export_frame.h"

namespace {
constexpr const char* kPrefix = "spo_";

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
            QueryBlock(dm.QVigruzka, kIndicatorColumns),
            QueryBlock(dm.QVigDop, kSingleValueColumns));
}

std::optional<std::string> ChooseSpoExportFolder(FolderChooser& chooser) {
  return ChooseExportFolder(chooser);
}
