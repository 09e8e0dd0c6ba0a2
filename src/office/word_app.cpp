/*
 * Runs one Word operation: OpenWordTemplate checks the desktop, creates a WordApp, loads the
 * template and sets its header. The caller then fills in the active document and calls
 * MakeVisible, which saves it under a fresh name, restricts the file and asks the desktop to open
 * it.
 */
#include "office/word_app.h"

#include <filesystem>
#include <random>

#include "office/docx/documents_folder.h"
#include "office/package/office_error.h"
#include "services/desktop.h"
#include "services/messages.h"

namespace fs = std::filesystem;

namespace {
constexpr char kHeaderPrefix[] = "КЦП-СПО(ВО) 2019/2020 - ";
constexpr char kNoWordProcessor[] = "Установите пакет MS Office или приложение MS Word";
constexpr char kNotOpened[] =
    "Не удалось открыть документ: не запустилась программа для документов Word. Документ "
    "сохранён в файле:";

std::string UniqueDocumentPath(const fs::path& folder) {
  std::random_device random;
  // The cast widens the first 32-bit draw before the shift, so both draws make up the 64-bit seed.
  std::mt19937_64 generator((static_cast<uint64_t>(random()) << 32) ^ random());
  fs::path path;
  do {
    path = folder / ("Документ-" + std::to_string(generator()) + ".docx");
  } while (fs::exists(path));
  return path.string();
}
}  // namespace

// Both references are kept, so the messages and the desktop must outlive the WordApp, also one
// handed out by OpenWordTemplate.
WordApp::WordApp(Messages& messages, Desktop& desktop) : messages_(messages), desktop_(desktop) {}

WordApp::~WordApp() = default;

WordDocument& WordApp::DocumentsAdd(const std::string& templatePath) {
  // Replacing the document destroys the previous one, so references returned earlier become
  // invalid. If loading throws, the previous document stays active.
  document_ = NewDocumentFromTemplate(templatePath);
  return *document_;
}

WordDocument& WordApp::ActiveDocument() {
  if (!document_) throw OfficeError("Нет открытого документа");
  return *document_;
}

std::string WordApp::MakeVisible() {
  WordDocument& document = ActiveDocument();
  const std::string path = UniqueDocumentPath(GeneratedDocumentsFolder());
  document.SaveAs(path);
  // The folder is the user's alone, so nobody else can reach the file before this.
  std::error_code error;
  // This replaces the whole mode rather than adding to it. A failure throws before the desktop is
  // asked to open the file.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, error);
  if (error)
    throw OfficeError("Не удалось закрыть доступ к файлу " + Quoted(path) + ": " + error.message());
  // A failed start is not an exception: the document is already saved, so the user gets its path
  // and the caller a normal return.
  if (!desktop_.OpenDocument(path)) messages_.Error(std::string(kNotOpened) + "\r" + path);
  return path;
}

std::string DocumentHeaderText(const std::string& shortName) { return kHeaderPrefix + shortName; }

std::unique_ptr<WordApp> OpenWordTemplate(Messages& messages, Desktop& desktop,
                                          const std::string& programFolder,
                                          const std::string& relativeTemplate,
                                          const std::string& shortName,
                                          const std::optional<std::string>& waitMessage) {
  // Tested before the template is loaded; callers must check for nullptr.
  if (!desktop.CanOpenDocuments()) {
    messages.Information(kNoWordProcessor);
    return nullptr;
  }
  auto word = std::make_unique<WordApp>(messages, desktop);
  if (waitMessage) messages.Information(*waitMessage);
  // The two strings are joined as they are, so the separator must already be in one of them.
  WordDocument& document = word->DocumentsAdd(programFolder + relativeTemplate);
  document.SetPrimaryHeaderText(DocumentHeaderText(shortName));
  return word;
}
