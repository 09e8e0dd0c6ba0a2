#pragma once

#include <stdexcept>
#include <string_view>

#include "data/query_families.h"

// A single value of the СПО side: its query, and the indicator number its Dop_Pokaz row carries
// in FK_Nomer_Pokazat. The workbook's fields, the rows the first save seeds and the report's
// value rows follow this table.
struct SpoSingleValueQuery {
  const char* name;       // QR10_1 …
  const char* indicator;  // "10.1" …
};

inline constexpr SpoSingleValueQuery kSpoSingleValueQueries[] = {
#define KVOTAR_SPO_SINGLE_VALUE_QUERY(name, number) {#name, number},
    KVOTAR_SPO_SINGLE_VALUE_QUERIES(KVOTAR_SPO_SINGLE_VALUE_QUERY)
#undef KVOTAR_SPO_SINGLE_VALUE_QUERY
};
inline constexpr int kSpoSingleValueCount =
    sizeof(kSpoSingleValueQueries) / sizeof(kSpoSingleValueQueries[0]);

// The place of indicator `number` in the table; any other number is a fault of the caller.
constexpr int SpoSingleValueIndex(std::string_view number) {
  for (int i = 0; i < kSpoSingleValueCount; ++i)
    if (number == kSpoSingleValueQueries[i].indicator) return i;
  throw std::invalid_argument("not a single value of the СПО side");
}
