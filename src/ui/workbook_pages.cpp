/*
 * Turns a workbook's tables of tabs and items into a page control. AddWorkbookPages first makes
 * every tab with an empty scrolling column, then walks the items in table order and sends each to
 * the column of its tab. Labels are built here and the other kinds by the caller's builders.
 * Stretches added around the content decide whether it sits at the top or the service group sits
 * at the bottom.
 */
#include "ui/workbook_pages.h"

#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

#include "ui/workbook_widgets.h"
#include "ui/wrapping_tab_widget.h"

namespace {
constexpr int kLargeTitlePoints = 12;

QVBoxLayout* AddTab(QTabWidget& tabs, const TabSheet& sheet) {
  auto* page = new QWidget;
  page->setObjectName(Numbered("sTabSheet", sheet.number));
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  auto* box = new QScrollArea(page);
  // The count is taken before addTab, so the first tab's box is sScrollBox1 whatever number its
  // sheet has.
  box->setObjectName(Numbered("sScrollBox", tabs.count() + 1));
  // The content widget grows to the visible area, which gives the stretches in its layout spare
  // height to take up.
  box->setWidgetResizable(true);
  auto* content = new QWidget;
  box->setWidget(content);
  pageLayout->addWidget(box);
  tabs.addTab(page, QString::fromUtf8(sheet.caption));
  return new QVBoxLayout(content);
}

void AddLabel(QVBoxLayout& content, const TabItem& item) {
  QLabel* label = WrappedLabel(item.text, content.parentWidget());
  QFont font = label->font();
  // The size is changed on a copy of the label's font, which is set back for the two title kinds;
  // other labels keep the font they inherit.
  if (item.kind == TabItemKind::LargeTitle) font.setPointSize(kLargeTitlePoints);
  if (item.kind == TabItemKind::LargeTitle || item.kind == TabItemKind::Title) {
    font.setBold(true);
    label->setFont(font);
  }
  if (item.kind == TabItemKind::FundingText) label->setStyleSheet(QStringLiteral("color: red;"));
  content.addWidget(label);
}

void AddItem(QVBoxLayout& content, const TabItem& item, const TabItemBuilders& builders) {
  switch (item.kind) {
    case TabItemKind::Title:
    case TabItemKind::LargeTitle:
    case TabItemKind::Text:
    case TabItemKind::FundingText:
      AddLabel(content, item);
      break;
    case TabItemKind::Grid:
      // A builder is called when an item of its kind turns up, so it must be set by then: calling
      // an empty std::function throws.
      builders.grid(content, item);
      break;
    case TabItemKind::SingleValue:
      builders.singleValue(content, item.number);
      break;
    case TabItemKind::AnnexedForms:
      builders.annexedForms(content);
      break;
    case TabItemKind::ServiceFunctions:
      // Docked at the bottom of the tab: everything above takes the free height.
      content.addStretch();
      builders.serviceFunctions(content);
      break;
  }
}
}  // namespace

QTabWidget* AddWorkbookPages(QWidget& form, const TabSheet* sheets, std::size_t sheetCount,
                             const TabItem* items, std::size_t itemCount,
                             const TabItemBuilders& builders) {
  auto* layout = new QVBoxLayout(&form);
  layout->setContentsMargins(0, 0, 0, 0);
  QTabWidget& tabs = *new WrappingTabWidget(&form);
  tabs.setObjectName("sPageControl1");
  layout->addWidget(&tabs);

  // contents and docked run parallel to sheets, by position and not by sheet number.
  std::vector<QVBoxLayout*> contents;
  std::vector<bool> docked(sheetCount, false);
  for (std::size_t i = 0; i < sheetCount; ++i) contents.push_back(AddTab(tabs, sheets[i]));
  for (std::size_t i = 0; i < itemCount; ++i) {
    const TabItem& item = items[i];
    for (std::size_t tab = 0; tab < sheetCount; ++tab) {
      // Items name their tab by number: with sheets numbered 3 and 1, an item for tab 1 goes to
      // contents[1]. An item whose number matches no sheet is left out.
      if (sheets[tab].number != item.tabSheet) continue;
      AddItem(*contents[tab], item, builders);
      // The service group already has a stretch above it. A second one below would share the spare
      // height and lift the group off the bottom.
      docked[tab] = docked[tab] || item.kind == TabItemKind::ServiceFunctions;
    }
  }
  for (std::size_t tab = 0; tab < sheetCount; ++tab)
    if (!docked[tab]) contents[tab]->addStretch();
  tabs.setCurrentIndex(0);
  return &tabs;
}
