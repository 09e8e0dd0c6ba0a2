#pragma once

#include <string>

#include "data/query_families.h"

// A grid query of the ВО workbook, as the data module declares it.
struct VoGridQuery {
  const char* name;       // QV_2_1_1 …
  const char* indicator;  // "2.1", "4" …
  int level;  // 1 бакалавриат, 2 специалитет, 3 магистратура, 4 аспирантура

  // What its rows carry in FK_Nomer_Pokazatel: the indicator and the level joined by a point.
  std::string Number() const { return std::string(indicator) + "." + std::to_string(level); }
};

// In the data module's order, which is the grid table's.
inline constexpr VoGridQuery kVoGridQueries[] = {
#define KVOTAR_VO_GRID_QUERY(name, indicator, level) {#name, indicator, level},
    KVOTAR_VO_GRID_QUERIES(KVOTAR_VO_GRID_QUERY)
#undef KVOTAR_VO_GRID_QUERY
};
inline constexpr int kVoGridCount = sizeof(kVoGridQueries) / sizeof(kVoGridQueries[0]);

// One grid of the ВО workbook with its tab and buttons; kVoGrids[i] shows kVoGridQueries[i].
struct VoGrid {
  int tabSheet;  // N of sTabSheetN
  int grid;      // N of DBGridEhN
  int add;       // N of sSpeedButtonN "Добавить запись"
  int edit;      // … "Редактировать запись"
  int remove;    // … "Удалить запись"
};
extern const VoGrid kVoGrids[kVoGridCount];

// A single value of the organisation: a column of the one row of PokazVPO.
struct VoSingleValue {
  const char* column;  // "1_1" …
  const char* label;
  int edit;  // N of sDBEditN
  int save;  // N of sSpeedButtonN
  const char* saveCaption;
  bool digitsOnly;  // takes only digits and the comma as typed
};
inline constexpr int kVoSingleValueCount = 26;
extern const VoSingleValue kVoSingleValues[kVoSingleValueCount];  // in column order
