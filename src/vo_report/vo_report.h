#pragma once

#include <string>

class Desktop;
class Messages;
class TDM;

// "Сформировать отчет в формате Word" of the ВО workbook; the single values come from
// TPokaz_VPO, which the report re-opens first.
void RunVoReport(TDM& dm, Messages& messages, Desktop& desktop, const std::string& programFolder,
                 const std::string& shortName);
