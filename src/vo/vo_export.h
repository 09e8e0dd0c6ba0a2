#pragma once

#include <string>

class Messages;
class TDM;

// "Выгрузить файл для МО ВК" of the ВО workbook: fills the template Vigruzka from QVigruzkaVPO
// and the single values of TPokaz_VPO and saves it as vo_<INN>_<head's name>.qrx into `folder`.
void RunVoExport(TDM& dm, Messages& messages, const std::string& programFolder,
                 const std::string& folder, const std::string& inn, const std::string& headName);
