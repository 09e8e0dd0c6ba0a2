#pragma once

#include "spo_report/report_rows.h"

// The 89 fixed rows of the СПО report, each sub-heading with its loop query and unit; a value
// row's source is its single value's place in kSpoSingleValueQueries.
const RowMap& SpoRowMap();
