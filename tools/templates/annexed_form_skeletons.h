#pragma once

#include <string>

struct AnnexedForm;

// Writes the template of one annexed form, built on the report template's page: the form's
// title, lines and a table for the organisation to fill in by hand, and the signature lines.
void WriteAnnexedFormTemplate(const std::string& reportTemplate, int formIndex, bool higher,
                              const std::string& path);
