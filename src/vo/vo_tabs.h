#pragma once

#include "ui/workbook_pages.h"

// The ВО workbook's tabs in screen order and what lies on them; a grid item's number is its
// place in kVoGrids, a single value's its place in kVoSingleValues.
extern const TabSheet kVoTabSheets[19];
extern const TabItem kVoTabItems[];
extern const int kVoTabItemCount;

// The label above a grid, by level 1 to 4.
extern const char* const kLevelLabels[4];
