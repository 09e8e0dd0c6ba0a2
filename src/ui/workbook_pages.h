#pragma once

#include <cstddef>
#include <functional>

class QTabWidget;
class QVBoxLayout;
class QWidget;

// What lies on a workbook's tabs, top to bottom.
enum class TabItemKind {
  Title,             // bold section title
  LargeTitle,        // bold title of 12 points
  Text,              // plain label
  FundingText,       // red label naming the source of funding
  Grid,              // a grid of the workbook's grid table with its label and buttons
  SingleValue,       // a single value: label, field and save button
  AnnexedForms,      // the group "Приложения"
  ServiceFunctions,  // the group "Сервисные функции", docked at the bottom
};

struct TabItem {
  int tabSheet;  // N of sTabSheetN
  TabItemKind kind;
  const char* text;  // for a grid, the label in place of its usual one (or nullptr)
  int number;        // grid or single value: its place in the workbook's table
};

struct TabSheet {
  int number;  // N of sTabSheetN
  const char* caption;
};

// What a workbook adds to a tab's content for the items that are not labels.
struct TabItemBuilders {
  std::function<void(QVBoxLayout& content, const TabItem& item)> grid;
  std::function<void(QVBoxLayout& content, int number)> singleValue;
  std::function<void(QVBoxLayout&content)> annexedForms, serviceFunctions;
};

// Fills `form` with its page control sPageControl1, its tabs wrapped onto rows, and adds one tab
// per sheet in screen order, each holding a scroll box sScrollBoxK (K counting the tabs from 1)
// that fills it; lays the items onto them top to bottom: labels are made here, the other kinds by
// `builders`. The service group docks at the bottom of its tab; the other tabs keep their content
// on top. The first tab is shown.
QTabWidget* AddWorkbookPages(QWidget& form, const TabSheet* sheets, std::size_t sheetCount,
                             const TabItem* items, std::size_t itemCount,
                             const TabItemBuilders& builders);
