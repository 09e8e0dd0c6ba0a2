#pragma once

// What lies on the workbook's tabs, top to bottom.
enum class TabItemKind {
  Title,             // bold section title
  Text,              // plain label
  FundingText,       // red label naming the source of funding
  Grid,              // a grid of the grid table with its label and buttons
  SingleValue,       // a single value: label, field and save button
  AnnexedForms,      // the group "Приложения"
  ServiceFunctions,  // the group "Сервисные функции", docked at the bottom
};

struct TabItem {
  int tabSheet;  // N of sTabSheetN
  TabItemKind kind;
  const char* text;  // for a grid, the label in place of its programme-type label (or nullptr)
  int number;        // grid: selector; single value: index into kSpoSingleValues
};

struct TabSheet {
  int number;  // N of sTabSheetN
  const char* caption;
};

extern const TabSheet kTabSheets[17];  // in screen order
extern const TabItem kTabItems[];
extern const int kTabItemCount;

// The label above a grid unless its item names another.
extern const char* const kProgrammeTypeLabels[2];
