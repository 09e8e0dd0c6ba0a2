#pragma once

#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

class WrappingTabBar;

// One tab of a wrapping tab bar, as a tab bar of its own: the rectangle it is drawn at, takes
// clicks at and is reported at is its own geometry, which style sheets and assistive technology
// read as well. It shows the state of its tab in the wrapping bar.
class WrappedTab : public QTabBar {
  Q_OBJECT
 public:
  explicit WrappedTab(WrappingTabBar& bar);

  WrappingTabBar& Bar() const { return bar_; }
  int Index() const;  // its place in the wrapping bar

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  WrappingTabBar& bar_;
};

// A tab bar that puts its tabs in as many rows as the width needs instead of scrolling them.
// It holds the tabs for its page control; each tab is drawn by a WrappedTab laid out in rows.
class WrappingTabBar : public QTabBar {
  Q_OBJECT
 public:
  explicit WrappingTabBar(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The widget that stands for tab `index`.
  WrappedTab* Tab(int index) const;
  int IndexOf(const WrappedTab* tab) const;
  // Where tab `index` is drawn and clicked, in the bar's coordinates.
  QRect WrappedTabRect(int index) const;
  // How tab `index` is drawn: its state here, its neighbours in its own row.
  QStyleOptionTab TabOption(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void tabInserted(int index) override;
  void tabRemoved(int index) override;
  void tabLayoutChange() override;

 private:
  int LayoutWidth() const;
  std::vector<QRect> Layout(int width) const;
  void PlaceTabs();

  std::vector<WrappedTab*> tabs_;
};

// A page control whose tabs wrap onto several rows.
class WrappingTabWidget : public QTabWidget {
  Q_OBJECT
 public:
  explicit WrappingTabWidget(QWidget* parent = nullptr);
};
