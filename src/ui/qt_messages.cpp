/*
 * Shows messages as modal boxes: the public methods pick icon and buttons, and Ask builds the box
 * and blocks until it is answered.
 */
#include "ui/qt_messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace {
const char kCaption[] = "Квотар";

// Messages separate their lines with CR alone.
QString ScreenText(const std::string& text) {
  // Each CR becomes one line break, so a CR LF pair would show as two.
  return QString::fromStdString(text).replace(QChar('\r'), QChar('\n'));
}

QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const std::string& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, QString::fromUtf8(kCaption), ScreenText(text), buttons,
                  QApplication::activeWindow());
  box.setDefaultButton(defaultButton);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}
}  // namespace

void QtMessages::Information(const std::string& text) {
  Ask(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

// Enter answers Yes, the default button; Escape or closing the box counts as No and returns false.
bool QtMessages::Warning(const std::string& text) {
  return Ask(QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

void QtMessages::Error(const std::string& text) {
  Ask(QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}
