#pragma once

#include <string>

// The folder browser behind SelectFolder; tests replace it.
class FolderChooser {
 public:
  virtual ~FolderChooser() = default;
  // Shows the browser with `prompt`, starting at `start`; true and `folder` set on a choice.
  virtual bool Choose(const std::string& prompt, const std::string& start, std::string& folder) = 0;
};
