#pragma once

#include <string>

class Messages;
class Desktop;
class FolderChooser;

// What every form gets from the application object: the services and the program folder
// (the folder of the executable, ending in a separator, where db.sqlite and the templates lie).
struct FormContext {
  Messages& messages;
  Desktop& desktop;
  FolderChooser& folders;
  std::string programFolder;
};
