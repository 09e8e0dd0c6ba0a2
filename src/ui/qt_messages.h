#pragma once

#include "services/messages.h"

// The message boxes of the program, captioned "Квотар", over the active window.
class QtMessages : public Messages {
 public:
  void Information(const std::string& text) override;
  bool Warning(const std::string& text) override;
  void Error(const std::string& text) override;
};
