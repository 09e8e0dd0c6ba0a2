#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "office/xlsx/sheet_workbook.h"

class Dataset;
class FolderChooser;
class Messages;

// The export file's full name: the folder; a separator unless the folder is a root ("/", on
// Windows "X:\"); the prefix, the INN, "_", the head's name and ".qrx". The INN and the head's
// name come from the user: separators, "..", control characters and characters file names may
// not hold become "_" in them, so the file always lands in `folder`; a head's name (then an INN)
// too long for a file name is shortened at a character boundary.
std::string ExportFileName(const std::string& folder, const std::string& prefix,
                           const std::string& inn, const std::string& headName);

// The workbook being filled (ExcelApp) and the row written next (SheetRow).
class ExportSheet {
 public:
  explicit ExportSheet(std::string programFolder);
  ~ExportSheet();

  // Opens the program folder's template "Vigruzka"; the engine is in-process, so it always
  // starts: a missing or broken template throws OfficeError.
  bool OpenExcelTemplate();
  // Row SheetRow of sheet 1: number format "@", then the text.
  void PutTextCell(int column, const std::string& text);
  // Row SheetRow of sheet 1: the text alone.
  void PutCell(int column, const std::string& text);
  // PutTextCell or PutCell.
  void Put(int column, const std::string& text, bool textFormat);
  // SaveAs, Close, Quit.
  void SaveAndClose(const std::string& fileName);

  int SheetRow = 1;

 private:
  SheetWorkbook& Workbook();
  std::string programFolder_;
  std::unique_ptr<SheetWorkbook> workbook_;
};

// One block of an export: `source` is re-opened before the folder is checked, then `write` puts
// the block's rows into the sheet straight from it, from the sheet's SheetRow on, leaving
// SheetRow on the row after its last.
struct ExportBlock {
  Dataset& source;
  std::function<void(Dataset& source, ExportSheet& sheet)> write;
};

// One column of a query block, the columns counting from 1 in list order.
struct ExportColumn {
  int field;  // position in the query
  bool text;  // written with the text format "@"
};

// A block of one row per row of `query`, from its first row; the cells are the fields `columns`
// names.
ExportBlock QueryBlock(Dataset& query, std::vector<ExportColumn> columns);

// The export frame both workbooks share: re-opens both blocks' datasets; with an empty folder
// says "Выберите папку для сохранения!!!" and stops; else writes block 1 from row 1, one empty
// row, block 2, saves as ExportFileName and says "Выгрузка сохранена" with the file name.
void RunExport(Messages& messages, const std::string& programFolder, const std::string& folder,
               const std::string& prefix, const std::string& inn, const std::string& headName,
               const ExportBlock& first, const ExportBlock& second);

// "Открыть" of both workbooks: the folder browser from the file-system root with the export's
// prompt; the chosen folder, nothing when the user cancels.
std::optional<std::string> ChooseExportFolder(FolderChooser& chooser);
