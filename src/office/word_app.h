#pragma once

#include <memory>
#include <optional>
#include <string>

#include "office/docx/word_document.h"

class Desktop;
class Messages;

// Word for one operation: the document it holds, and what "Visible := True" means here.
class WordApp {
 public:
  WordApp(Messages& messages, Desktop& desktop);
  ~WordApp();

  WordDocument& DocumentsAdd(const std::string& templatePath);  // becomes ActiveDocument
  WordDocument& ActiveDocument();  // throws OfficeError when no document was added
  // Writes the active document to a new, uniquely named .docx that only the user can read in
  // GeneratedDocumentsFolder() and asks the desktop to open it; when nothing could be started for
  // it, tells the user where it was written. Returns that file's path.
  std::string MakeVisible();

 private:
  Messages& messages_;
  Desktop& desktop_;
  std::unique_ptr<WordDocument> document_;
};

// "КЦП-СПО(ВО) 2019/2020 - " followed by the short name as the profile shows it.
std::string DocumentHeaderText(const std::string& shortName);

// The step shared by the annexed forms and the reports. Returns nullptr when this machine has
// no program that opens documents, after showing "Установите пакет MS Office или приложение MS
// Word". Otherwise shows `waitMessage` if given, adds a document from programFolder +
// relativeTemplate and writes the document header. Later failures throw.
std::unique_ptr<WordApp> OpenWordTemplate(Messages& messages, Desktop& desktop,
                                          const std::string& programFolder,
                                          const std::string& relativeTemplate,
                                          const std::string& shortName,
                                          const std::optional<std::string>& waitMessage = {});
