#pragma once

#include "office/desktop.h"

// The user's desktop: its default application for word-processing documents opens them.
class SystemDesktop : public Desktop {
 public:
  bool CanOpenDocuments() const override;
  void OpenDocument(const std::string& path) override;
};
