#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/desktop.h"
#include "services/folder_chooser.h"
#include "services/messages.h"

// Records every message; answers warnings from a script (Yes when the script is empty).
class ScriptedMessages : public Messages {
 public:
  enum class Kind { Information, Warning, Error };
  struct Shown {
    Kind kind;
    std::string text;
  };

  void Information(const std::string& text) override { shown.push_back({Kind::Information, text}); }
  bool Warning(const std::string& text) override {
    shown.push_back({Kind::Warning, text});
    if (answers.empty()) return true;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void Error(const std::string& text) override { shown.push_back({Kind::Error, text}); }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Shown& s : shown) texts.push_back(s.text);
    return texts;
  }
  void Clear() { shown.clear(); }

  std::vector<Shown> shown;
  std::deque<bool> answers;
};

// Records which documents it was asked to open, and answers whether they opened; they are the
// test's, removed with the fake.
class FakeDesktop : public Desktop {
 public:
  ~FakeDesktop() override {
    std::error_code ignored;
    for (const std::string& path : opened) std::filesystem::remove(path, ignored);
  }
  bool CanOpenDocuments() const override { return canOpen; }
  bool OpenDocument(const std::string& path) override {
    opened.push_back(path);
    return opens;
  }

  bool canOpen = true;
  bool opens = true;
  std::vector<std::string> opened;
};

// Answers the folder browser with a scripted folder, or a cancel.
class FakeFolderChooser : public FolderChooser {
 public:
  bool Choose(const std::string& prompt, const std::string& start, std::string& folder) override {
    prompts.push_back(prompt);
    starts.push_back(start);
    if (!answer) return false;
    folder = *answer;
    return true;
  }

  std::optional<std::string> answer;  // nullopt: the user cancels
  std::vector<std::string> prompts, starts;
};
