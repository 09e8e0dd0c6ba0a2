#pragma once

#include <string>

class Desktop;
class Messages;

// One button press of the group "Приложения": a new document from the template with the
// document header, shown to the user. Nothing happens beyond the message when no program opens
// documents.
void OpenAnnexedForm(Messages& messages, Desktop& desktop, const std::string& programFolder,
                     const std::string& shortName, const std::string& relativeTemplate);
