#include "office/export_frame.h"

#include "data/dataset.h"
#include "office/office_error.h"
#include "ui/messages.h"

namespace {
constexpr const char* kTemplateName = "Vigruzka";
constexpr const char* kTextFormat = "@";
constexpr const char* kNoFolder = "Выберите папку для сохранения!!!";
constexpr const char* kSaved = "Выгрузка сохранена";

void WriteBlock(ExportSheet& sheet, const ExportBlock& block) {
  block.query.First();
  const int count = block.query.RecordCount();
  for (int record = 0; record < count; ++record) {
    for (size_t i = 0; i < block.columns.size(); ++i) {
      const ExportColumn& column = block.columns[i];
      const int number = static_cast<int>(i) + 1;
      const std::string text = block.query.FieldText(column.field);
      if (column.text) {
        sheet.PutTextCell(number, text);
      } else {
        sheet.PutCell(number, text);
      }
    }
    ++sheet.SheetRow;
    block.query.Next();
  }
}
}  // namespace

ExportSheet::ExportSheet(std::string programFolder) : programFolder_(std::move(programFolder)) {}

ExportSheet::~ExportSheet() = default;

bool ExportSheet::OpenExcelTemplate() {
  workbook_ = std::make_unique<SheetWorkbook>(programFolder_ + kTemplateName);
  return true;
}

SheetWorkbook& ExportSheet::Workbook() {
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

void ExportSheet::SaveAndClose(const std::string& fileName) {
  Workbook().SaveAs(fileName);
  workbook_.reset();
}

void RunExport(Messages& messages, const std::string& programFolder, const std::string& folder,
               const std::string& prefix, const std::string& inn, const std::string& headName,
               const ExportBlock& first, const ExportBlock& second) {
  first.query.Reopen();
  second.query.Reopen();
  if (folder.empty()) {
    messages.Information(kNoFolder);
    return;
  }
  ExportSheet sheet(programFolder);
  if (!sheet.OpenExcelTemplate()) return;
  sheet.SheetRow = 1;
  WriteBlock(sheet, first);
  ++sheet.SheetRow;
  WriteBlock(sheet, second);
  sheet.SaveAndClose(ExportFileName(folder, prefix, inn, headName));
  messages.Information(std::string(kSaved) + "\r" + ExportFileName(folder, prefix, inn, headName));
}
