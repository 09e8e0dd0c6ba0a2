#pragma once

#include <string>

// The program's message boxes, captioned "Квотар". A CR in a text is a line break on screen.
// Plain C++ so that the office steps and report builders can speak through it; the Qt boxes
// live in QtMessages, tests use a scripted implementation.
class Messages {
 public:
  virtual ~Messages() = default;
  virtual void Information(const std::string& text) = 0;  // OK only
  virtual bool Warning(const std::string& text) = 0;      // Yes/No, Yes default; true = Yes
  virtual void Error(const std::string& text) = 0;
};
