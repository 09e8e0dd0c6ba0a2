/*
 * Keeps one style sheet and hands it to windows through an event filter on the application.
 * ActivateSkin loads the sheet and styles visible windows; the filter catches the others on their
 * Show event. An empty sheet means the skin is off.
 */
#include "app/skin.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

namespace {
// Gives a window the skin when it is shown; a window with a style sheet of its own is left as
// it is.
class SkinOnShow : public QObject {
 public:
  void Apply(QWidget& window) const {
    if (!sheet.isEmpty() && window.styleSheet().isEmpty()) window.setStyleSheet(sheet);
  }

  QString sheet;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show && object->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(object);
      if (widget->isWindow()) Apply(*widget);
    }
    // Returning false passes the event on, so the window still handles its own show.
    return false;
  }
};

// Created on first use, after the QApplication exists, which becomes its owner.
SkinOnShow& Skin() {
  static SkinOnShow* skin = [] {
    auto* filter = new SkinOnShow;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
    return filter;
  }();
  return *skin;
}
}  // namespace

void ActivateSkin(const std::string& programFolder) {
  QFile file(QString::fromStdString(programFolder + "Topaz.qss"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  SkinOnShow& skin = Skin();
  // Set before the loop, because Apply reads it.
  skin.sheet = QString::fromUtf8(file.readAll());
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) skin.Apply(*window);
  }
}

QString ActiveSkin() { return Skin().sheet; }

void DeactivateSkin() { Skin().sheet.clear(); }
