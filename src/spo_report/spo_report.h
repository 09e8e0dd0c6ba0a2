#pragma once

#include <array>
#include <string>

#include "data/spo_single_values.h"

class Desktop;
class Messages;
class TDM;

// The texts of the workbook's single-value fields as they stand, in the order of
// kSpoSingleValueQueries.
using SpoSingleValueTexts = std::array<std::string, kSpoSingleValueCount>;

// "Сформировать отчет в формате Word" of the СПО workbook.
void RunSpoReport(TDM& dm, Messages& messages, Desktop& desktop, const std::string& programFolder,
                  const std::string& shortName, const SpoSingleValueTexts& singleValues);
