#pragma once

#include <string>

// Where generated documents are put for the desktop to open: a folder of this run that only the
// user can enter, made safely on first use (again if it has gone) in the user's runtime folder
// or the system's temporary folder. Throws OfficeError when it cannot be made.
std::string GeneratedDocumentsFolder();
