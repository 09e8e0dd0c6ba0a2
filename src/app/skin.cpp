#include "app/skin.h"

#include <QApplication>
#include <QFile>

void ActivateSkin(const std::string& programFolder) {
  QFile sheet(QString::fromStdString(programFolder + "Topaz.qss"));
  if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}
