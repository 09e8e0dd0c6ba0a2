#include "spo/spo_export.h"

#include "data/field_positions.h"
#include "data/tdm.h"
#include "office/export_frame.h"

namespace {
constexpr const char* kPrefix = "spo_";

// QVigruzka: columns 1 to 9 of an indicator row. Column 6 repeats the indicator number; the
// indicator's name is not exported.
const std::vector<ExportColumn> kIndicatorColumns = {
    {ExportField::kNameOrg, true},          {ExportField::kAdress, true},
    {ExportField::kDirector, true},         {ExportField::kInn, true},
    {VigruzkaField::kFkNomerPokazat, true}, {VigruzkaField::kFkNomerPokazat, true},
    {VigruzkaField::kKodProgr, true},       {VigruzkaField::kFkTipSpec, true},
    {VigruzkaField::kZnachenie, false},
};
// QVigDop: the INN stored with the value, the indicator number, the value.
const std::vector<ExportColumn> kSingleValueColumns = {
    {VigDopField::kFkOrg, true},
    {VigDopField::kFkNomerPokazat, true},
    {VigDopField::kZnachenie, false},
};
}  // namespace

void RunSpoExport(TDM& dm, Messages& messages, const std::string& programFolder,
                  const std::string& folder, const std::string& inn, const std::string& headName) {
  RunExport(messages, programFolder, folder, kPrefix, inn, headName,
            QueryBlock(dm.QVigruzka, kIndicatorColumns),
            QueryBlock(dm.QVigDop, kSingleValueColumns));
}
