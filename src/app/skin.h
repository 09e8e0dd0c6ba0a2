#pragma once

#include <QString>
#include <string>

// Draws every window with the skin "Topaz": the style sheet Topaz.qss of the program folder.
// Without the file the default look stays. Windows shown at activation take it at once, every
// other window when it is first shown, so that windows the user has not opened are not styled
// anew when the skin is switched on.
void ActivateSkin(const std::string& programFolder);

// The style sheet windows take; empty while the skin is off.
QString ActiveSkin();
// Windows shown from now on keep the default look (for a fresh start in tests).
void DeactivateSkin();
