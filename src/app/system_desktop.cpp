#include "app/system_desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
const char kDocxMimeType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
constexpr int kQueryTimeoutMs = 5000;
// Word processors that open .docx even where no desktop default is registered.
const char* const kWordProcessors[] = {"libreoffice", "soffice", "abiword"};

bool HasDefaultApplication() {
  QProcess query;
  query.start("xdg-mime", {"query", "default", kDocxMimeType});
  if (!query.waitForFinished(kQueryTimeoutMs) || query.exitStatus() != QProcess::NormalExit ||
      query.exitCode() != 0) {
    return false;
  }
  return !query.readAllStandardOutput().trimmed().isEmpty();
}

bool HasWordProcessor() {
  for (const char* program : kWordProcessors) {
    if (!QStandardPaths::findExecutable(program).isEmpty()) return true;
  }
  return false;
}
}  // namespace

bool SystemDesktop::CanOpenDocuments() const {
  return HasDefaultApplication() || HasWordProcessor();
}

void SystemDesktop::OpenDocument(const std::string& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}
