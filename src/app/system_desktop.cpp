/*
 * Finds out whether a document can be opened, and opens it. The constructor looks for a word
 * processor on PATH and, only if there is none, starts a background query for the desktop's
 * default. HasDefaultApplication collects the answer once and keeps it.
 */
#include "app/system_desktop.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

namespace {
const char kDocxMimeType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
constexpr qint64 kQueryTimeoutMs = 5000;
// Word processors that open .docx even where no desktop default is registered.
const char* const kWordProcessors[] = {"libreoffice", "soffice", "abiword"};

QString FoundWordProcessor() {
  for (const char* program : kWordProcessors) {
    const QString found = QStandardPaths::findExecutable(program);
    if (!found.isEmpty()) return found;
  }
  return {};
}
}  // namespace

SystemDesktop::SystemDesktop() : wordProcessor_(FoundWordProcessor()) {
  if (!wordProcessor_.isEmpty()) return;  // enough to open documents; no need to ask
  queryStarted_.start();
  query_.start("xdg-mime", {"query", "default", kDocxMimeType});
}

SystemDesktop::~SystemDesktop() {
  if (query_.state() != QProcess::NotRunning) {
    query_.kill();
    query_.waitForFinished();
  }
}

bool SystemDesktop::HasDefaultApplication() const {
  if (!hasDefault_) {
    if (query_.state() != QProcess::NotRunning) {
      // Waits only for what is left of the limit: 1200 ms after the start, at most 3800 ms. The
      // floor of 0 matters, as -1 would wait without limit.
      query_.waitForFinished(
          static_cast<int>(qMax<qint64>(0, kQueryTimeoutMs - queryStarted_.elapsed())));
    }
    if (query_.state() != QProcess::NotRunning) {
      query_.kill();
      query_.waitForFinished();
      hasDefault_ = false;
    } else {
      // A query that could not start gives no output and so counts as no default.
      hasDefault_ = query_.exitStatus() == QProcess::NormalExit && query_.exitCode() == 0 &&
                    !query_.readAllStandardOutput().trimmed().isEmpty();
    }
  }
  return *hasDefault_;
}

bool SystemDesktop::CanOpenDocuments() const {
  return !wordProcessor_.isEmpty() || HasDefaultApplication();
}

bool SystemDesktop::OpenDocument(const std::string& path) {
  const QString file = QString::fromStdString(path);
  // The desktop goes first even when a word processor was found; that one is the fallback.
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(file))) return true;
  return !wordProcessor_.isEmpty() && QProcess::startDetached(wordProcessor_, {file});
}
