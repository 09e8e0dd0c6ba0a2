/*
 * Fills a template workbook with two blocks of dataset rows and saves it under a name built from
 * the user's input. RunExport drives the sequence: it opens the template through ExportSheet, lets
 * each block write itself, then saves and reports the file name. The blocks share SheetRow as
 * their cursor, so a block that leaves it wrong shifts or overwrites what follows.
 */
#include "office/export_frame.h"

#include "data/dataset.h"
#include "office/package/office_error.h"
#include "office/select_folder.h"
#include "services/messages.h"

namespace {
constexpr const char* kTemplateName = "Vigruzka";
constexpr const char* kTextFormat = "@";
constexpr const char* kNoFolder = "Выберите папку для сохранения!!!";
constexpr const char* kSaved = "Выгрузка сохранена";
constexpr const char* kFolderPrompt = "Выбрать папку для выгрузки файла КЦП для МО ВК";

void WriteQueryRows(Dataset& query, const std::vector<ExportColumn>& columns, ExportSheet& sheet) {
  query.First();
  const int count = query.RecordCount();
  for (int record = 0; record < count; ++record) {
    for (size_t i = 0; i < columns.size(); ++i) {
      sheet.Put(static_cast<int>(i) + 1, query.FieldText(columns[i].field), columns[i].text);
    }
    // Moves once per record, so an empty query leaves the row where it was.
    ++sheet.SheetRow;
    query.Next();
  }
}
}  // namespace

ExportSheet::ExportSheet(std::string programFolder) : programFolder_(std::move(programFolder)) {}

ExportSheet::~ExportSheet() = default;

bool ExportSheet::OpenExcelTemplate() {
  // Folder and name are joined as they are, so programFolder_ must already end with a separator.
  workbook_ = std::make_unique<SheetWorkbook>(programFolder_ + kTemplateName);
  return true;
}

SheetWorkbook& ExportSheet::Workbook() {
  // Turns a write or save before opening, or after SaveAndClose, into an error instead of a null
  // dereference.
  if (!workbook_) throw OfficeError("Шаблон выгрузки не открыт");
  return *workbook_;
}

void ExportSheet::PutTextCell(int column, const std::string& text) {
  Workbook().SetNumberFormat(SheetRow, column, kTextFormat);
  Workbook().SetValue(SheetRow, column, text);
}

void ExportSheet::PutCell(int column, const std::string& text) {
  Workbook().SetValue(SheetRow, column, text);
}

void ExportSheet::Put(int column, const std::string& text, bool textFormat) {
  if (textFormat) {
    PutTextCell(column, text);
  } else {
    PutCell(column, text);
  }
}

void ExportSheet::SaveAndClose(const std::string& fileName) {
  Workbook().SaveAs(fileName);
  // Reached only after a successful save; if SaveAs throws, the workbook stays until the sheet is
  // destroyed.
  workbook_.reset();
}

ExportBlock QueryBlock(Dataset& query, std::vector<ExportColumn> columns) {
  // The lambda owns the column list, but the block holds the dataset by reference, so the query
  // must outlive the block.
  return {query, [columns = std::move(columns)](Dataset& source, ExportSheet& sheet) {
            WriteQueryRows(source, columns, sheet);
          }};
}

void RunExport(Messages& messages, const std::string& programFolder, const std::string& folder,
               const std::string& prefix, const std::string& inn, const std::string& headName,
               const ExportBlock& first, const ExportBlock& second) {
  first.source.Reopen();
  second.source.Reopen();
  if (folder.empty()) {
    messages.Information(kNoFolder);
    return;
  }
  ExportSheet sheet(programFolder);
  if (!sheet.OpenExcelTemplate()) return;
  sheet.SheetRow = 1;
  first.write(first.source, sheet);
  // Leaves the empty row: three rows in the first block fill rows 1 to 3 and set SheetRow to 4, so
  // the second block starts at 5. An empty first block puts the second at row 2.
  ++sheet.SheetRow;
  second.write(second.source, sheet);
  const std::string fileName = ExportFileName(folder, prefix, inn, headName);
  sheet.SaveAndClose(fileName);
  messages.Information(std::string(kSaved) + "\r" + fileName);
}

std::optional<std::string> ChooseExportFolder(FolderChooser& chooser) {
  // Always from the root, whatever the field holds.
  std::string folder = FileSystemRoot();
  if (!SelectFolder(chooser, kFolderPrompt, folder)) return std::nullopt;
  return folder;
}
