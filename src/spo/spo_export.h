#pragma once

#include <string>

class Messages;
class TDM;

// "Выгрузить файл для МО ВК" of the СПО workbook: fills the template Vigruzka from QVigruzka and
// QVigDop and saves it as spo_<INN>_<head's name>.qrx into `folder` (the field's text).
void RunSpoExport(TDM& dm, Messages& messages, const std::string& programFolder,
                  const std::string& folder, const std::string& inn, const std::string& headName);
