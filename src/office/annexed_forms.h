#pragma once

#include <string>

class Desktop;
class Messages;

// The seven annexed-form buttons of the group "Приложения", the same on both workbooks.
struct AnnexedForm {
  const char* button;  // object name: sButton2 …
  const char* caption;
  const char* spoTemplate;  // relative to the program folder, '/' separated
  const char* voTemplate;
};
extern const AnnexedForm kAnnexedForms[7];

// One button press: a new document from the template with the document header, shown to the
// user. Nothing happens beyond the message when no program opens documents.
void OpenAnnexedForm(Messages& messages, Desktop& desktop, const std::string& programFolder,
                     const std::string& shortName, const std::string& relativeTemplate);
