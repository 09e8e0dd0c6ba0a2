#pragma once

#include "ui/workbook_pages.h"

extern const TabSheet kTabSheets[17];  // in screen order
extern const TabItem kTabItems[];
extern const int kTabItemCount;

// The label above a grid unless its item names another.
extern const char* const kProgrammeTypeLabels[2];
