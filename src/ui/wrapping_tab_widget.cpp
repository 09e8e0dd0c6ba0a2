#include "ui/wrapping_tab_widget.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <algorithm>

QSize WrappingTabBar::sizeHint() const {
  const std::vector<QRect> rects = Layout(LayoutWidth());
  int bottom = 0;
  for (const QRect& rect : rects) bottom = std::max(bottom, rect.bottom() + 1);
  return {LayoutWidth(), bottom};
}

// Narrow enough for the page control to take any width; the rows then grow downwards.
QSize WrappingTabBar::minimumSizeHint() const {
  QSize widest;
  for (int i = 0; i < count(); ++i) widest = widest.expandedTo(tabSizeHint(i));
  return widest;
}

QRect WrappingTabBar::WrappedTabRect(int index) const {
  const std::vector<QRect> rects = Layout(width());
  return index >= 0 && index < static_cast<int>(rects.size()) ? rects[index] : QRect();
}

// The page control sizes the bar from its hint, so the hint follows the page control's width.
int WrappingTabBar::LayoutWidth() const {
  return parentWidget() ? parentWidget()->width() : width();
}

std::vector<QRect> WrappingTabBar::Layout(int width) const {
  std::vector<QRect> rects;
  int x = 0, y = 0, rowHeight = 0;
  for (int i = 0; i < count(); ++i) {
    const QSize size = tabSizeHint(i);
    if (x > 0 && x + size.width() > width) {
      x = 0;
      y += rowHeight;
    }
    rects.emplace_back(QPoint(x, y), size);
    x += size.width();
    rowHeight = std::max(rowHeight, size.height());
  }
  return rects;
}

void WrappingTabBar::paintEvent(QPaintEvent*) {
  const std::vector<QRect> rects = Layout(width());
  QStylePainter painter(this);
  const int overlap = style()->pixelMetric(QStyle::PM_TabBarTabOverlap, nullptr, this);
  const auto draw = [&](int index) {
    QStyleOptionTab option;
    initStyleOption(&option, index);
    option.rect = rects[index];
    option.state &= ~QStyle::State_MouseOver;
    option.selectedPosition = QStyleOptionTab::NotAdjacent;
    const bool first = index == 0 || rects[index - 1].y() != rects[index].y();
    const bool last = index + 1 == count() || rects[index + 1].y() != rects[index].y();
    option.position = first && last ? QStyleOptionTab::OnlyOneTab
                      : first       ? QStyleOptionTab::Beginning
                      : last        ? QStyleOptionTab::End
                                    : QStyleOptionTab::Middle;
    // Styles may paint a selected tab below its rectangle to join the page; only the last row
    // touches the page, so a tab of an upper row is kept off the row beneath it.
    QRect clip = option.rect.adjusted(0, 0, overlap, 0);
    if (rects[index].y() == rects.back().y()) clip.setBottom(height());
    painter.setClipRect(clip);
    painter.drawControl(QStyle::CE_TabBarTab, option);
  };
  // The current tab last, so that it overlaps its neighbours.
  for (int i = 0; i < count(); ++i)
    if (i != currentIndex()) draw(i);
  if (currentIndex() >= 0) draw(currentIndex());
}

void WrappingTabBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QTabBar::mousePressEvent(event);
    return;
  }
  const std::vector<QRect> rects = Layout(width());
  for (int i = 0; i < count(); ++i) {
    if (rects[i].contains(event->position().toPoint())) {
      if (isTabEnabled(i)) setCurrentIndex(i);
      break;
    }
  }
  event->accept();
}

void WrappingTabBar::tabLayoutChange() {
  updateGeometry();
  update();
}

WrappingTabWidget::WrappingTabWidget(QWidget* parent) : QTabWidget(parent) {
  auto* bar = new WrappingTabBar(this);
  bar->setUsesScrollButtons(false);
  bar->setElideMode(Qt::ElideNone);
  bar->setExpanding(false);
  setTabBar(bar);
}
