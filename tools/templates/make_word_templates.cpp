// Writes the document templates into the given folder (the build's templates, which the program
// folder is given from): Pril.doc and the annexed forms under Pril/, with the names the forms'
// buttons open.
#include <filesystem>
#include <iostream>

#include "office/package/office_error.h"
#include "services/annexed_forms.h"
#include "templates/annexed_form_skeletons.h"
#include "templates/report_template_parts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_word_templates TEMPLATE_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  try {
    std::filesystem::create_directories(folder / "Pril");
    const std::string reportTemplate = (folder / "Pril.doc").string();
    WritePackage(reportTemplate, ReportTemplateParts());
    int index = 0;
    for (const AnnexedForm& form : kAnnexedForms) {
      WriteAnnexedFormTemplate(reportTemplate, index, false, (folder / form.spoTemplate).string());
      WriteAnnexedFormTemplate(reportTemplate, index, true, (folder / form.voTemplate).string());
      ++index;
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
