/*
 * Produces the Word report from top to bottom: title block, one table, signature block. RunReport
 * opens the template and hands its document to WriteReportDocument, which types the title through
 * the selection, re-opens the tables, sizes the Word table from their record counts and leaves the
 * filling to WriteReportRows. The order matters, since the table is placed at the end of what has
 * been typed so far and the signature is appended after it.
 */
#include "spo_report/report_builder.h"

#include <algorithm>

#include "data/field_positions.h"
#include "data/tdm.h"
#include "office/word_app.h"
#include "services/messages.h"
#include "spo_report/report_table.h"

namespace {
constexpr char kTemplate[] = "Pril.doc";
constexpr char kCompletionMessage[] = "Отчет сформирован!!!\rОтформатируйте его и распечатайте!!!";
constexpr int kColumns = 4;
// One width per column, 500 in total.
constexpr int kColumnWidths[kColumns] = {30, 360, 45, 65};
constexpr int kTableFormat = 16;

struct TitleParagraph {
  std::string text;
  bool bold;
  int alignment;
  // 1 just ends the paragraph; 2 leaves an empty one after it.
  int breaksAfter;
};

void TypeTitleBlock(WordSelection& selection, const ReportValues& values, const TDM& dm) {
  const TitleParagraph paragraphs[] = {
      {values.formTitle, true, 0, 2},
      {"ПЕРЕЧЕНЬ", true, 1, 1},
      {"показателей деятельности образовательной организации, реализующей", false, 1, 1},
      {values.fourthTitleLine, false, 1, 1},
      {dm.TOrg.FieldText(OrganisationField::kNameOrg), false, 1, 2},
  };
  for (const TitleParagraph& paragraph : paragraphs) {
    // The format is set before the text is typed, as typed text takes the selection's current
    // format.
    selection.SetFontName("Times New Roman");
    selection.SetFontSize(14);
    selection.SetBold(paragraph.bold);
    selection.SetAlignment(paragraph.alignment);
    selection.TypeText(paragraph.text);
    for (int i = 0; i < paragraph.breaksAfter; ++i) selection.TypeParagraph();
  }
}

void AppendSignatureBlock(WordDocument& document, const TDM& dm) {
  for (int i = 0; i < 3; ++i) document.InsertParagraphAfter();
  document.InsertAfter("Руководитель участника конкурса" + std::string(35, ' '));
  document.InsertParagraphAfter();
  document.InsertAfter("(или уполномоченное лицо)" + std::string(10, ' ') + std::string(17, '_') +
                       std::string(2, ' ') + "/ " +
                       dm.TOrg.FieldText(OrganisationField::kDirector));
  for (int i = 0; i < 2; ++i) document.InsertParagraphAfter();
  document.InsertAfter(std::string(24, ' ') + "МП");
}

// The counted table's records + the fixed rows, or more where the loop queries hold more
// records than that (queries not re-opened since the table changed).
int TableRowCount(TDM& dm, const ReportValues& values) {
  // The table gets its full size at once, so the count must cover each row written later. With 40
  // fixed rows, 12 counted records and 15 in the loop queries it is 40 + 15 = 55; taking 12 would
  // leave the last three rows without a place.
  const int fixedRows = static_cast<int>(values.rows->size());
  return fixedRows +
         std::max(values.countedTable->RecordCount(), LoopRecordCount(dm, *values.rows));
}
}  // namespace

void WriteReportDocument(WordDocument& document, TDM& dm, const ReportValues& values) {
  WordSelection& selection = document.Selection();
  selection.SetLineUnitAfter(0.01);
  selection.SetLineUnitBefore(0.01);
  TypeTitleBlock(selection, values, dm);

  // Comes before the count, so that the size is worked out from fresh records.
  for (Dataset* table : values.reopenedTables) table->Reopen();
  const int tableRowCount = TableRowCount(dm, values);

  // A Word document's range ends after its final paragraph mark; one less puts the table before
  // that mark.
  const int tableRange = document.RangeEnd() - 1;
  document.AddTable(tableRange, tableRowCount, kColumns);
  // Tables count from 1 in document order, so this is the new table as long as the template has
  // none ahead of it.
  WordTable& reportTable = document.Table(1);
  // Applied before the widths and cell formats, so that the later, more specific settings prevail.
  reportTable.AutoFormat(kTableFormat, true);
  for (int column = 1; column <= kColumns; ++column)
    reportTable.SetColumnWidth(column, kColumnWidths[column - 1]);
  WriteReportRows(reportTable, dm, values);

  AppendSignatureBlock(document, dm);
}

void RunReport(TDM& dm, Messages& messages, Desktop& desktop, const std::string& programFolder,
               const std::string& shortName, const ReportValues& values) {
  std::unique_ptr<WordApp> wordApp =
      OpenWordTemplate(messages, desktop, programFolder, kTemplate, shortName, values.waitMessage);
  // No application means no report, and the completion message is skipped as well.
  if (!wordApp) return;
  WriteReportDocument(wordApp->ActiveDocument(), dm, values);
  // The document appears only after the user has closed this message.
  messages.Information(kCompletionMessage);
  wordApp->MakeVisible();
}
