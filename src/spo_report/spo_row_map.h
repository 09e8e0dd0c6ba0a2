#pragma once

#include "spo_report/report_rows.h"

// Value sources of the СПО value rows: the workbook's fields sDBEdit1 … sDBEdit3.
enum SpoValueSource { kValue10_1, kValue10_2, kValue11_2 };

// The 89 fixed rows of the СПО report, each sub-heading with its loop query and unit.
const RowMap& SpoRowMap();
