#pragma once

#include "data/query_families.h"
#include "data/spo_single_values.h"

// A grid query of the workbook, as the data module declares it.
struct SpoGridQuery {
  const char* name;       // QR1_1 …
  const char* indicator;  // "1", "2.1" …
  int type;               // programme type 1 or 2
};

// The grid queries in selector order (selector k is element k-1).
inline constexpr SpoGridQuery kSpoGridQueries[] = {
#define KVOTAR_SPO_GRID_QUERY(name, number, kind) {#name, number, kind},
    KVOTAR_SPO_GRID_QUERIES(KVOTAR_SPO_GRID_QUERY)
#undef KVOTAR_SPO_GRID_QUERY
};

// One grid of the workbook with its tab, unit and buttons; query, indicator and type come from
// its selector.
struct SpoGrid {
  int selector;  // 1 … 49: the value dialog's name for the grid query
  int tabSheet;  // N of sTabSheetN
  const char* unit;
  int grid;    // N of DBGridEhN
  int add;     // N of sSpeedButtonN "Добавить запись"
  int edit;    // … "Редактировать запись"
  int remove;  // … "Удалить запись"

  const SpoGridQuery& Query() const { return kSpoGridQueries[selector - 1]; }
};

inline constexpr int kSpoGridCount = sizeof(kSpoGridQueries) / sizeof(kSpoGridQueries[0]);
extern const SpoGrid kSpoGrids[kSpoGridCount];  // in selector order

// The selectors of indicators 3.4 to 3.6, which admit sports programmes only.
inline constexpr int kFirstSportsSelector = 15;
inline constexpr int kLastSportsSelector = 20;

// A single value of the organisation, kept in Dop_Pokaz, with its field and button; query and
// indicator come from its place in kSpoSingleValueQueries.
struct SpoSingleValue {
  const char* label;
  int edit;  // N of sDBEditN
  int save;  // N of sSpeedButtonN "Сохранить показатель"

  const SpoSingleValueQuery& Query() const;
};
extern const SpoSingleValue kSpoSingleValues[kSpoSingleValueCount];  // as kSpoSingleValueQueries
