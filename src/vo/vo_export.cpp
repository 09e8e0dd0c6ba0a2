#include "vo/vo_export.h"

#include <algorithm>

#include "data/field_positions.h"
#include "data/tdm.h"
#include "office/export_frame.h"

namespace {
constexpr const char* kPrefix = "vo_";

// QVigruzkaVPO: columns 1 to 8 are its fields in order; only the value (column 8) is not text.
const std::vector<ExportColumn> kIndicatorColumns = {
    {ExportField::kNameOrg, true},
    {ExportField::kAdress, true},
    {ExportField::kDirector, true},
    {ExportField::kInn, true},
    {VigruzkaVpoField::kFkNomerPokazatel, true},
    {VigruzkaVpoField::kFkSpec, true},
    {VigruzkaVpoField::kFkUroven, true},
    {VigruzkaVpoField::kZnachenie, false},
};
// The single values are the 26 fields of the row after its key and FK_Org.
constexpr int kSingleValueCount = 26;

// A column of PokazVPO ("10_1") names its indicator ("10.1").
std::string IndicatorNumber(std::string column) {
  std::replace(column.begin(), column.end(), '_', '.');
  return column;
}

// One row per single value of the current row: the INN as the profile shows it, the indicator
// number, the value.
void WriteSingleValueRows(const Dataset& row, const std::string& inn, ExportSheet& sheet) {
  for (int field = PokazVpoField::kFirstValue;
       field < PokazVpoField::kFirstValue + kSingleValueCount; ++field) {
    sheet.Put(1, inn, true);
    sheet.Put(2, IndicatorNumber(row.FieldNames().at(field)), true);
    sheet.Put(3, row.FieldText(field), false);
    ++sheet.SheetRow;
  }
}
}  // namespace

void RunVoExport(TDM& dm, Messages& messages, const std::string& programFolder,
                 const std::string& folder, const std::string& inn, const std::string& headName) {
  RunExport(messages, programFolder, folder, kPrefix, inn, headName,
            QueryBlock(dm.QVigruzkaVPO, kIndicatorColumns),
            {dm.TPokaz_VPO,
             [&inn](Dataset& row, ExportSheet& sheet) { WriteSingleValueRows(row, inn, sheet); }});
}
