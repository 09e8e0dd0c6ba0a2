#pragma once

#include <string>

class FolderChooser;

// Where the folder browser starts: the file-system root, "C:\" on Windows.
std::string FileSystemRoot();

// The shell's folder browser with `prompt`, opened on `folder`. True with the chosen folder in
// `folder`; false, `folder` unchanged, when the user cancels.
bool SelectFolder(FolderChooser& chooser, const std::string& prompt, std::string& folder);
