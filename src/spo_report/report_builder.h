#pragma once

#include <string>

#include "spo_report/report_values.h"

class Desktop;
class Messages;
class TDM;
class WordDocument;

// From the spacing before the title block to the signature block, on a document that was just
// added from the report template. Reads `dm` only; moves the loop queries to their last record.
void WriteReportDocument(WordDocument& document, TDM& dm, const ReportValues& values);

// The whole report: the template "Pril.doc" with the wait message, the document, the
// completion message, and the document shown unsaved. Nothing happens but the install message
// when no program opens documents; any later failure throws.
void RunReport(TDM& dm, Messages& messages, Desktop& desktop, const std::string& programFolder,
               const std::string& shortName, const ReportValues& values);
