#include "office/word_app.h"

#include <filesystem>
#include <random>

#include "office/desktop.h"
#include "office/office_error.h"
#include "ui/messages.h"

namespace fs = std::filesystem;

namespace {
constexpr char kHeaderPrefix[] = "КЦП-СПО(ВО) 2019/2020 - ";
constexpr char kNoWordProcessor[] = "Установите пакет MS Office или приложение MS Word";
constexpr char kDocumentsFolder[] = "kvotar-documents";

std::string UniqueDocumentPath(const fs::path& folder) {
  std::random_device random;
  std::mt19937_64 generator((static_cast<uint64_t>(random()) << 32) ^ random());
  fs::path path;
  do {
    path = folder / ("Документ-" + std::to_string(generator()) + ".docx");
  } while (fs::exists(path));
  return path.string();
}
}  // namespace

WordApp::WordApp(Desktop& desktop, std::string tempFolder)
    : desktop_(desktop), tempFolder_(std::move(tempFolder)) {}

WordApp::~WordApp() = default;

WordDocument& WordApp::DocumentsAdd(const std::string& templatePath) {
  document_ = NewDocumentFromTemplate(templatePath);
  return *document_;
}

WordDocument& WordApp::ActiveDocument() {
  if (!document_) throw OfficeError("Нет открытого документа");
  return *document_;
}

std::string WordApp::MakeVisible() {
  WordDocument& document = ActiveDocument();
  std::error_code error;
  fs::create_directories(tempFolder_, error);
  if (error) {
    throw OfficeError("Не удалось создать папку «" + tempFolder_ + "»: " + error.message());
  }
  const std::string path = UniqueDocumentPath(tempFolder_);
  document.SaveAs(path);
  desktop_.OpenDocument(path);
  return path;
}

std::string GeneratedDocumentsFolder() {
  return (fs::temp_directory_path() / kDocumentsFolder).string();
}

std::string DocumentHeaderText(const std::string& shortName) { return kHeaderPrefix + shortName; }

std::unique_ptr<WordApp> OpenWordTemplate(Messages& messages, Desktop& desktop,
                                          const std::string& programFolder,
                                          const std::string& relativeTemplate,
                                          const std::string& shortName,
                                          const std::optional<std::string>& waitMessage) {
  if (!desktop.CanOpenDocuments()) {
    messages.Information(kNoWordProcessor);
    return nullptr;
  }
  auto word = std::make_unique<WordApp>(desktop, GeneratedDocumentsFolder());
  if (waitMessage) messages.Information(*waitMessage);
  WordDocument& document = word->DocumentsAdd(programFolder + relativeTemplate);
  document.SetPrimaryHeaderText(DocumentHeaderText(shortName));
  return word;
}
