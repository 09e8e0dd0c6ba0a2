#pragma once

#include <string>

class Desktop;
class Messages;
class TDM;

// The texts of the workbook's single-value fields sDBEdit1 … sDBEdit3 as they stand.
struct SpoSingleValueTexts {
  std::string value10_1, value10_2, value11_2;
};

// "Сформировать отчет в формате Word" of the СПО workbook.
void RunSpoReport(TDM& dm, Messages& messages, Desktop& desktop, const std::string& programFolder,
                  const std::string& shortName, const SpoSingleValueTexts& singleValues);
