/*
 * Describes the ВО report as a set of values and hands it to the report builder shared with the
 * other report. The texts, tables, row map and field positions are fixed here; the single values
 * are fetched through a callback.
 */
#include "vo_report/vo_report.h"

#include "data/field_positions.h"
#include "data/tdm.h"
#include "spo_report/report_builder.h"
#include "vo_report/vo_row_map.h"

namespace {
constexpr int kVoFirstTableRow = 5;

ReportValues VoReportValues(TDM& dm) {
  ReportValues values;
  values.waitMessage =
      "Подождите!!!\rИдет процесс формирования отчета!!!\rНажмите кнопку ОК и ждите!!!";
  values.formTitle = "Форма 6.2";
  values.fourthTitleLine = "образовательные программы высшего образования";
  // TPokaz_VPO has to be in this list, because singleValue reads whatever row is current there.
  values.reopenedTables = {&dm.TPokaz_VPO, &dm.TOsnPokaz_VPO};
  values.countedTable = &dm.TOsnPokaz_VPO;
  values.rows = &VoRowMap();
  values.firstTableRow = kVoFirstTableRow;
  values.indicatorTitleItalic = true;
  values.loopCodeField = VoGridField::kFkSpec;
  values.loopNameField = VoGridField::kNameSpecVpo;
  // Read as each row is written: the current row of the re-opened table, its first.
  values.singleValue = [&dm](int field) { return dm.TPokaz_VPO.FieldText(field); };
  return values;
}
}  // namespace

void RunVoReport(TDM& dm, Messages& messages, Desktop& desktop, const std::string& programFolder,
                 const std::string& shortName) {
  // The callback holds a reference to `dm`, which outlives this call.
  RunReport(dm, messages, desktop, programFolder, shortName, VoReportValues(dm));
}
