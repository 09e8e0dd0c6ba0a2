/*
 * Opens a template as a new document and shows it; a null result from OpenWordTemplate leaves
 * nothing to show.
 */
#include "office/open_annexed_form.h"

#include "office/word_app.h"

void OpenAnnexedForm(Messages& messages, Desktop& desktop, const std::string& programFolder,
                     const std::string& shortName, const std::string& relativeTemplate) {
  const std::unique_ptr<WordApp> word =
      OpenWordTemplate(messages, desktop, programFolder, relativeTemplate, shortName);
  if (word) word->MakeVisible();
}
