/*
 * Asks for a folder with Qt's directory dialog; cancelling gives an empty path, so Choose returns
 * false and leaves folder unchanged.
 */
#include "ui/qt_folder_chooser.h"

#include <QApplication>
#include <QFileDialog>

bool QtFolderChooser::Choose(const std::string& prompt, const std::string& start,
                             std::string& folder) {
  const QString chosen = QFileDialog::getExistingDirectory(
      QApplication::activeWindow(), QString::fromStdString(prompt), QString::fromStdString(start));
  if (chosen.isEmpty()) return false;
  folder = chosen.toStdString();
  return true;
}
