#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/qt_translation.h"
#include "app/system_desktop.h"
#include "ui/qt_folder_chooser.h"
#include "ui/qt_messages.h"

namespace {
// Runs `look` on the modal window once it is up, while the caller waits in its dialog.
void WhenModalShows(std::function<void(QWidget&)> look) {
  QTimer::singleShot(0, [look] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      WhenModalShows(look);
      return;
    }
    look(*modal);
  });
}

struct SeenBox {
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString defaultButton;
};

// Reads the box and presses `press`.
void ReadBox(SeenBox& seen, QMessageBox::StandardButton press) {
  WhenModalShows([&seen, press](QWidget& window) {
    auto& box = static_cast<QMessageBox&>(window);
    seen.caption = box.windowTitle();
    seen.text = box.text();
    seen.icon = box.icon();
    if (box.defaultButton()) seen.defaultButton = box.defaultButton()->text();
    box.button(press)->click();
  });
}

// PATH holding only the given programs, each a script that prints its text.
class FakePath {
 public:
  explicit FakePath(const QMap<QString, QString>& programs) : saved_(qgetenv("PATH")) {
    for (auto program = programs.begin(); program != programs.end(); ++program) {
      QFile script(dir_.filePath(program.key()));
      script.open(QIODevice::WriteOnly);
      script.write("#!/bin/sh\necho '" + program.value().toUtf8() + "'\n");
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", dir_.path().toUtf8());
  }
  ~FakePath() { qputenv("PATH", saved_); }

 private:
  QTemporaryDir dir_;
  QByteArray saved_;
};
}  // namespace

class ServicesTest : public QObject {
  Q_OBJECT
 private slots:
  void messageBoxesAreCaptionedAndBreakLinesAtCr() {
    QtMessages messages;
    SeenBox seen;
    ReadBox(seen, QMessageBox::Ok);
    messages.Information("Первая строка\rвторая");
    QCOMPARE(seen.caption, QString("Квотар"));
    QCOMPARE(seen.text, QString("Первая строка\nвторая"));
    QCOMPARE(seen.icon, QMessageBox::Information);

    ReadBox(seen, QMessageBox::Ok);
    messages.Error("no such table: Organisation");
    QCOMPARE(seen.caption, QString("Квотар"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
  }

  void warningAsksYesOrNoWithYesFirst() {
    QtMessages messages;
    SeenBox seen;
    ReadBox(seen, QMessageBox::Yes);
    QVERIFY(messages.Warning("Удалить запись?"));
    QCOMPARE(seen.caption, QString("Квотар"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.defaultButton, QMessageBox(QMessageBox::Warning, "", "", QMessageBox::Yes)
                                     .button(QMessageBox::Yes)
                                     ->text());
    ReadBox(seen, QMessageBox::No);
    QVERIFY(!messages.Warning("Удалить запись?"));
  }

  // Qt's own texts are Russian once its translation is installed, as start-up does.
  void qtTextsAreRussian() {
    InstallQtTranslation(*qApp);
    QtMessages messages;
    QStringList buttons;
    WhenModalShows([&buttons](QWidget& window) {
      auto& box = static_cast<QMessageBox&>(window);
      for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No})
        buttons << box.button(button)->text().remove(QChar('&'));
      box.button(QMessageBox::No)->click();
    });
    QVERIFY(!messages.Warning("Действительно хотите удалить запись?"));
    QCOMPARE(buttons, (QStringList{"Да", "Нет"}));
  }

  void folderChooserStartsAtTheGivenFolder() {
    QTemporaryDir start;
    QtFolderChooser chooser;
    QString title, directory;
    WhenModalShows([&](QWidget& window) {
      auto& dialog = static_cast<QFileDialog&>(window);
      title = dialog.windowTitle();
      directory = dialog.directory().absolutePath();
      dialog.reject();
    });
    std::string folder = "unchanged";
    QVERIFY(!chooser.Choose("Выберите папку", start.path().toStdString(), folder));
    QCOMPARE(folder, std::string("unchanged"));
    QCOMPARE(title, QString("Выберите папку"));
    QCOMPARE(directory, QDir(start.path()).absolutePath());
  }

  void folderChooserGivesTheChosenFolder() {
    QTemporaryDir start;
    QtFolderChooser chooser;
    WhenModalShows([&](QWidget& window) {
      auto& dialog = static_cast<QFileDialog&>(window);
      dialog.selectFile(start.path());
      QMetaObject::invokeMethod(&dialog, "accept");
    });
    std::string folder;
    QVERIFY(chooser.Choose("Выберите папку", QDir::rootPath().toStdString(), folder));
    QCOMPARE(QDir(QString::fromStdString(folder)).absolutePath(),
             QDir(start.path()).absolutePath());
  }

  void desktopOpensDocumentsWhereAWordProcessorIs_data() {
    QTest::addColumn<QStringList>("programs");  // name, what it prints; name, …
    QTest::addColumn<bool>("canOpen");
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("a desktop default") << QStringList{"xdg-mime", "writer.desktop"} << true;
    QTest::newRow("no desktop default") << QStringList{"xdg-mime", ""} << false;
    QTest::newRow("libreoffice") << QStringList{"libreoffice", ""} << true;
    QTest::newRow("soffice") << QStringList{"soffice", ""} << true;
    QTest::newRow("abiword") << QStringList{"abiword", ""} << true;
  }

  void desktopOpensDocumentsWhereAWordProcessorIs() {
    QFETCH(QStringList, programs);
    QFETCH(bool, canOpen);
    QMap<QString, QString> scripts;
    for (int i = 0; i + 1 < programs.size(); i += 2) scripts[programs[i]] = programs[i + 1];
    FakePath path(scripts);
    QCOMPARE(SystemDesktop().CanOpenDocuments(), canOpen);
  }
};

QTEST_MAIN(ServicesTest)
#include "services_test.moc"
