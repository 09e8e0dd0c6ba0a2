#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <optional>

#include "services/desktop.h"

// The user's desktop: its default application for word-processing documents opens them, else a
// word processor found on PATH. Both are looked up once, the desktop's default in the background
// from the start, so that no report waits on the desktop.
class SystemDesktop : public Desktop {
 public:
  SystemDesktop();
  ~SystemDesktop() override;
  bool CanOpenDocuments() const override;
  bool OpenDocument(const std::string& path) override;

 private:
  bool HasDefaultApplication() const;

  QString wordProcessor_;  // empty when none is on PATH
  mutable QProcess query_;
  QElapsedTimer queryStarted_;
  mutable std::optional<bool> hasDefault_;
};
