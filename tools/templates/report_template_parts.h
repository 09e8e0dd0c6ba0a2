#pragma once

#include <vector>

#include "office/package/package.h"

// The parts of the report template Pril.doc: A4 portrait with room for a 500-point table, an
// empty primary header, one empty paragraph and no table.
std::vector<PackagePart> ReportTemplateParts();
