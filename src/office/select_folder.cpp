/*
 * Passes the caller's folder to the chooser as the starting point and overwrites it only after a
 * choice.
 */
#include "office/select_folder.h"

#include "services/folder_chooser.h"

std::string FileSystemRoot() {
#ifdef _WIN32
  return "C:\\";
#else
  return "/";
#endif
}

bool SelectFolder(FolderChooser& chooser, const std::string& prompt, std::string& folder) {
  std::string chosen;
  if (!chooser.Choose(prompt, folder, chosen)) return false;
  folder = chosen;
  return true;
}
