/*
 * Seeds one PokazVPO row for the organisation kInn and gives tests two steps in a fixed order:
 * re-open the grid queries after adding records, then run the report through Guarded and take the
 * document shown last.
 */
#include "vo_report_fixture.h"

#include "services/handler_guard.h"
#include "vo_report/vo_report.h"

const char* const kPokazVpoColumns[26] = {"1_1",  "1_2",  "1_3",  "1_4",  "2_3",  "6_1",  "6_2",
                                          "6_3",  "7_1",  "7_2",  "7_3",  "7_4",  "8_1",  "8_2",
                                          "9_3",  "10_1", "10_2", "10_3", "11_1", "11_2", "11_3",
                                          "12_1", "12_2", "12_3", "13_1", "13_2"};

VoReportTest::VoReportTest() {
  dm.TPokaz_VPO.Insert();
  // The key and all 26 values go in before Post, so the row is stored complete in one write.
  dm.TPokaz_VPO.SetFieldText("FK_Org", kInn);
  for (const char* column : kPokazVpoColumns) dm.TPokaz_VPO.SetFieldText(column, "0");
  dm.TPokaz_VPO.Post();
  dm.TPokaz_VPO.Reopen();
}

void VoReportTest::ReopenVoGridQueries() {
  for (Query* query : dm.VoGridQueries()) query->Reopen();
}

DocxDocument VoReportTest::VoReport() {
  Guarded(messages, [&] { RunVoReport(dm, messages, desktop, folder.Path(), kShortName); });
  return LastShownDocument();
}
