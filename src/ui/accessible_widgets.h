#pragma once

// Makes assistive technology see the program's own widgets as they are shown: its forms as
// windows named by their captions, the tabs of a wrapping tab bar where they are drawn. Safe to
// call more than once; must run before the widgets are first reported.
void InstallAccessibleInterfaces();
