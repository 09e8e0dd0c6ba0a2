#pragma once

#include <QTabBar>
#include <QTabWidget>
#include <vector>

// A tab bar that puts its tabs in as many rows as the width needs instead of scrolling them.
class WrappingTabBar : public QTabBar {
  Q_OBJECT
 public:
  using QTabBar::QTabBar;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // Where tab `index` is drawn and clicked.
  QRect WrappedTabRect(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void tabLayoutChange() override;

 private:
  int LayoutWidth() const;
  std::vector<QRect> Layout(int width) const;
};

// A page control whose tabs wrap onto several rows.
class WrappingTabWidget : public QTabWidget {
  Q_OBJECT
 public:
  explicit WrappingTabWidget(QWidget* parent = nullptr);
};
