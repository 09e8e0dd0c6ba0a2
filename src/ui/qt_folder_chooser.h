#pragma once

#include "services/folder_chooser.h"

// The folder browser: the platform's folder dialog over the active window.
class QtFolderChooser : public FolderChooser {
 public:
  bool Choose(const std::string& prompt, const std::string& start, std::string& folder) override;
};
