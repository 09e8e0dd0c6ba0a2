#pragma once

#include <memory>
#include <optional>
#include <string>

#include "word_document.h"

class Desktop;
class Messages;

// Word for one operation: the document it holds, and what "Visible := True" means here.
class WordApp {
 public:
  WordApp(Desktop& desktop, std::string tempFolder);
  ~WordApp();

  WordDocument& DocumentsAdd(const std::string& templatePath);  // becomes ActiveDocument
  WordDocument& ActiveDocument();  // throws OfficeError when no document was added
  // Writes the active document to a new, uniquely named .docx in the temporary folder and asks
  // the desktop to open it; returns that file's path.
  std::string MakeVisible();

 private:
  Desktop& desktop_;
  std::string tempFolder_;
  std::unique_ptr<WordDocument> document_;
};

// Where MakeVisible puts the documents it hands to the desktop: <system temp>/kvotar-documents.
std::string GeneratedDocumentsFolder();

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
