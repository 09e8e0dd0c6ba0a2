/*
 * Fills one ReportValues with the settings of the СПО report and hands it to RunReport, the entry
 * point that does the building.
 */
#include "spo_report/spo_report.h"

#include "data/field_positions.h"
#include "data/tdm.h"
#include "spo_report/report_builder.h"
#include "spo_report/spo_row_map.h"

namespace {
// With 4 here, fixed rows 1 to 3 stand at their own numbers and row 4 is the first to follow
// TableRow.
constexpr int kSpoFirstTableRow = 4;

ReportValues SpoReportValues(TDM& dm, const SpoSingleValueTexts& singleValues) {
  ReportValues values;
  values.waitMessage = "Подождите!!!\rИдет процесс формирования отчета!!!";
  values.formTitle = "Форма IV.6а";
  values.fourthTitleLine = "образовательные программы среднего профессионального образования";
  values.reopenedTables = {&dm.TPokaz_Org};
  values.countedTable = &dm.TPokaz_Org;
  values.rows = &SpoRowMap();
  values.firstTableRow = kSpoFirstTableRow;
  values.indicatorTitleItalic = false;
  values.loopCodeField = SpoGridField::kKodProgr;
  values.loopNameField = SpoGridField::kNameProgr;
  // The lambda holds its own copy of the texts, so it doesn't depend on the caller's array; a
  // source outside the array makes at() throw std::out_of_range.
  values.singleValue = [singleValues](int source) { return singleValues.at(source); };
  return values;
}
}  // namespace

void RunSpoReport(TDM& dm, Messages& messages, Desktop& desktop, const std::string& programFolder,
                  const std::string& shortName, const SpoSingleValueTexts& singleValues) {
  RunReport(dm, messages, desktop, programFolder, shortName, SpoReportValues(dm, singleValues));
}
