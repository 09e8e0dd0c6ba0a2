#pragma once

#include <string>

// Draws every window with the skin "Topaz": the style sheet Topaz.qss of the program folder,
// applied to the whole application. Without the file the default look stays.
void ActivateSkin(const std::string& programFolder);
