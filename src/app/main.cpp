/*
 * Starts the program: takes the password setting, prepares Qt, then builds the application and
 * runs the event loop.
 */
#include <QApplication>

#include "app/application.h"
#include "app/qt_translation.h"
#include "app/system_desktop.h"
#include "data/connection.h"
#include "ui/accessible_widgets.h"
#include "ui/qt_folder_chooser.h"
#include "ui/qt_messages.h"

int main(int argc, char* argv[]) {
  TakeDatabasePasswordSetting();  // before any process is started, so none inherits it
  QApplication qt(argc, argv);
  InstallQtTranslation(qt);
  InstallAccessibleInterfaces();
  QApplication::setApplicationName(QString::fromUtf8("Квотар"));
  QApplication::setApplicationDisplayName(QString::fromUtf8("Квотар"));

  // Declared before the application, so these are destroyed after it.
  QtMessages messages;
  SystemDesktop desktop;
  QtFolderChooser folders;
  // The closing slash is needed: file names such as "db.sqlite" are appended directly.
  KvotarApplication application(FormContext{
      messages, desktop, folders, QCoreApplication::applicationDirPath().toStdString() + "/"});
  application.Start();
  return QApplication::exec();
}
