/*
 * Shows a page control's tabs in several rows instead of scrolling them. The outer bar keeps the
 * tab texts and the current index but paints nothing; for each of its tabs it holds a child widget
 * that is itself a bar with one tab. Qt's insert, remove and layout hooks keep the child list in
 * step with the bar, and PlaceTabs then positions the children by Layout. The children ask the bar
 * for their style and pass clicks back to it as a change of index.
 */
#include "ui/wrapping_tab_widget.h"

#include <QMouseEvent>
#include <QStylePainter>
#include <algorithm>

#include "ui/accessible_widgets.h"

WrappedTab::WrappedTab(WrappingTabBar& bar) : QTabBar(&bar), bar_(bar) {
  // The focus stays off the single tabs, so keyboard handling is left to the outer bar.
  setFocusPolicy(Qt::NoFocus);
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideNone);
  setExpanding(false);
  setDrawBase(false);
}

// The index is looked up on each use because inserting or removing a tab shifts those after it.
int WrappedTab::Index() const { return bar_.IndexOf(this); }

void WrappedTab::paintEvent(QPaintEvent*) {
  QStyleOptionTab option = bar_.TabOption(Index());
  // The option describes the tab within the whole bar, so its rectangle and index are replaced by
  // those of this one-tab widget before drawing.
  option.rect = tabRect(0);
  option.tabIndex = 0;
  if (underMouse() && option.state & QStyle::State_Enabled) option.state |= QStyle::State_MouseOver;
  QStylePainter painter(this);
  painter.drawControl(QStyle::CE_TabBarTab, option);
}

void WrappedTab::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  // A press on a disabled tab changes nothing but is still accepted; an ignored one would go on to
  // the parent bar.
  if (bar_.isTabEnabled(Index())) bar_.setCurrentIndex(Index());
  event->accept();
}

// A tab is picked on the press; it cannot be dragged.
void WrappedTab::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void WrappedTab::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

// The wheel steps through the tabs of the whole bar.
void WrappedTab::wheelEvent(QWheelEvent* event) { event->ignore(); }

WrappingTabBar::WrappingTabBar(QWidget* parent) : QTabBar(parent) {
  InstallAccessibleInterfaces();
  // A change of the current tab also alters how its neighbours are drawn, so the whole bar is
  // repainted.
  connect(this, &QTabBar::currentChanged, this, [this] { update(); });
}

QSize WrappingTabBar::sizeHint() const {
  const std::vector<QRect> rects = Layout(LayoutWidth());
  int bottom = 0;
  // QRect::bottom() is the last row of pixels inside, hence the + 1: a second row at y 24, 24
  // high, has bottom 47 and gives a height of 48.
  for (const QRect& rect : rects) bottom = std::max(bottom, rect.bottom() + 1);
  return {LayoutWidth(), bottom};
}

// Narrow enough for the page control to take any width; the rows then grow downwards.
QSize WrappingTabBar::minimumSizeHint() const {
  QSize widest;
  for (const WrappedTab* tab : tabs_) widest = widest.expandedTo(tab->sizeHint());
  return widest;
}

WrappedTab* WrappingTabBar::Tab(int index) const {
  // Out-of-range indexes give null, which lets TabOption ask about the neighbours of the first and
  // last tab.
  return index >= 0 && index < static_cast<int>(tabs_.size()) ? tabs_[index] : nullptr;
}

int WrappingTabBar::IndexOf(const WrappedTab* tab) const {
  const auto found = std::find(tabs_.begin(), tabs_.end(), tab);
  return found == tabs_.end() ? -1 : static_cast<int>(found - tabs_.begin());
}

QRect WrappingTabBar::WrappedTabRect(int index) const {
  const WrappedTab* tab = Tab(index);
  return tab ? tab->geometry() : QRect();
}

QStyleOptionTab WrappingTabBar::TabOption(int index) const {
  QStyleOptionTab option;
  initStyleOption(&option, index);
  // Tabs share a row when their y is equal, so the answer depends on PlaceTabs having run. If tab
  // 3 ends one row and tab 4 starts the next, they get End and Beginning, and selecting 3 leaves 4
  // NotAdjacent.
  const int row = WrappedTabRect(index).y();
  const auto inRow = [&](int i) { return Tab(i) && Tab(i)->geometry().y() == row; };
  const bool first = !inRow(index - 1);
  const bool last = !inRow(index + 1);
  option.position = first && last ? QStyleOptionTab::OnlyOneTab
                    : first       ? QStyleOptionTab::Beginning
                    : last        ? QStyleOptionTab::End
                                  : QStyleOptionTab::Middle;
  const int current = currentIndex();
  option.selectedPosition = !first && current == index - 1  ? QStyleOptionTab::PreviousIsSelected
                            : !last && current == index + 1 ? QStyleOptionTab::NextIsSelected
                                                            : QStyleOptionTab::NotAdjacent;
  // Hover is decided by each child in its paintEvent, from whether the mouse is over that child.
  option.state &= ~QStyle::State_MouseOver;
  return option;
}

// The tabs draw themselves; repainting the bar repaints them.
void WrappingTabBar::paintEvent(QPaintEvent*) {}

void WrappingTabBar::resizeEvent(QResizeEvent* event) {
  QTabBar::resizeEvent(event);
  PlaceTabs();
}

void WrappingTabBar::tabInserted(int index) {
  auto* tab = new WrappedTab(*this);
  tab->addTab(tabText(index));
  // The child must be in the list before PlaceTabs, which does nothing while the list and the bar
  // differ in length.
  tabs_.insert(tabs_.begin() + index, tab);
  // A child added to a parent that is already visible stays hidden until it is shown.
  tab->show();
  PlaceTabs();
  QTabBar::tabInserted(index);
}

void WrappingTabBar::tabRemoved(int index) {
  delete tabs_[index];
  tabs_.erase(tabs_.begin() + index);
  PlaceTabs();
  QTabBar::tabRemoved(index);
}

void WrappingTabBar::tabLayoutChange() {
  PlaceTabs();
  // New texts can change the number of rows, so the parent layout is told to ask for the size hint
  // again.
  updateGeometry();
  update();
}

// The page control sizes the bar from its hint, so the hint follows the page control's width.
int WrappingTabBar::LayoutWidth() const {
  return parentWidget() ? parentWidget()->width() : width();
}

std::vector<QRect> WrappingTabBar::Layout(int width) const {
  std::vector<QRect> rects;
  int x = 0, y = 0, rowHeight = 0;
  for (const WrappedTab* tab : tabs_) {
    const QSize size = tab->sizeHint();
    // At width 200, tabs 90, 80 and 60 wide and 24 high go to (0,0), (90,0) and (0,24), since 170
    // + 60 exceeds 200. The test x > 0 keeps a tab wider than the bar from leaving an empty row
    // before it.
    if (x > 0 && x + size.width() > width) {
      x = 0;
      y += rowHeight;
    }
    rects.emplace_back(QPoint(x, y), size);
    x += size.width();
    // This is the greatest height so far over all rows and is not reset, so a new row cannot
    // overlap the one above.
    rowHeight = std::max(rowHeight, size.height());
  }
  return rects;
}

void WrappingTabBar::PlaceTabs() {
  // The bar lays its tabs out while a tab is being added, before its widget is made.
  if (static_cast<int>(tabs_.size()) != count()) return;
  // Texts are brought up to date before Layout runs, because the size hints it reads depend on
  // them.
  for (int i = 0; i < count(); ++i)
    if (tabs_[i]->tabText(0) != tabText(i)) tabs_[i]->setTabText(0, tabText(i));
  // Placement goes by the bar's actual width, while sizeHint goes by the page control's.
  const std::vector<QRect> rects = Layout(width());
  for (size_t i = 0; i < rects.size(); ++i) tabs_[i]->setGeometry(rects[i]);
}

WrappingTabWidget::WrappingTabWidget(QWidget* parent) : QTabWidget(parent) {
  auto* bar = new WrappingTabBar(this);
  bar->setUsesScrollButtons(false);
  bar->setElideMode(Qt::ElideNone);
  bar->setExpanding(false);
  // QTabWidget needs its bar set before the first tab is added, so this is done in the
  // constructor.
  setTabBar(bar);
}
