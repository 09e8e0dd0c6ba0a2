/*
 * Tests the real message boxes, folder chooser and desktop launcher that stand behind the
 * application's interfaces. Dialogs block their caller, so a test first queues a callback with
 * WhenModalShows, directly or through ReadBox, and then makes the call; the callback reads the
 * open dialog and closes it. Tests of the desktop launcher replace PATH through FakePath, so the
 * programs installed on the machine do not affect the search, and the scripts leave a log of how
 * they were called.
 */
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
  // The timer fires in the event loop of the dialog opened later, so this must be called before
  // the blocking call. `look` is copied because this function returns first; whatever it holds by
  // reference has to live until the dialog closes.
  QTimer::singleShot(0, [look] {
    QWidget* modal = QApplication::activeModalWidget();
    // The loop may turn before the dialog is up; queue another try.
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
  // The cast is unchecked, so the modal window must be a QMessageBox that has the button `press`.
  // Clicking it ends the dialog and lets the blocked call return.
  WhenModalShows([&seen, press](QWidget& window) {
    auto& box = static_cast<QMessageBox&>(window);
    seen.caption = box.windowTitle();
    seen.text = box.text();
    seen.icon = box.icon();
    // Without a default button the field keeps its earlier value, as when one SeenBox is used for
    // several boxes.
    if (box.defaultButton()) seen.defaultButton = box.defaultButton()->text();
    box.button(press)->click();
  });
}

// PATH holding only the given programs, each a shell script with the given body; "$log" names a
// file beside them that the scripts can append to.
class FakePath {
 public:
  // Saves the old PATH before replacing it. The replacement holds a single folder, so the scripts
  // can rely only on what the shell has built in, such as echo and true.
  explicit FakePath(const QMap<QString, QString>& programs) : saved_(qgetenv("PATH")) {
    for (auto program = programs.begin(); program != programs.end(); ++program) {
      QFile script(dir_.filePath(program.key()));
      script.open(QIODevice::WriteOnly);
      script.write("#!/bin/sh\nlog=\"${0%/*}/log\"\n" + program.value().toUtf8() + "\n");
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", dir_.path().toUtf8());
  }
  // Runs also when a failed check leaves the test early, so later tests get the real PATH back.
  ~FakePath() { qputenv("PATH", saved_); }

  // What the scripts appended to "$log" so far, once it holds `lines` lines (waits up to 10 s
  // for programs started without waiting).
  QStringList Log(int lines) const {
    QStringList seen;
    // Polls every 20 ms, up to 500 times. On timeout the lines found so far are returned, so the
    // caller's comparison fails and shows them.
    for (int waited = 0; waited < 10000; waited += 20) {
      QFile log(dir_.filePath("log"));
      if (log.open(QIODevice::ReadOnly)) {
        seen = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
      }
      if (seen.size() >= lines) break;
      QTest::qWait(20);
    }
    return seen;
  }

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
    // The application's texts separate lines with a carriage return, which the box must turn into
    // a newline.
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
    // Takes the expected caption from a Yes button built on the spot, so the check holds in
    // whatever language Qt's texts are.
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
      // "&" only marks the shortcut letter in a button's text and is removed before comparing.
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
    // A recognisable value shows that cancelling leaves the output argument untouched.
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
      // accept is a protected slot of QFileDialog, so it is called by name through the meta-object
      // system.
      QMetaObject::invokeMethod(&dialog, "accept");
    });
    std::string folder;
    // Starts at the root, so the expected folder can only come from the selection made in the
    // dialog.
    QVERIFY(chooser.Choose("Выберите папку", QDir::rootPath().toStdString(), folder));
    QCOMPARE(QDir(QString::fromStdString(folder)).absolutePath(),
             QDir(start.path()).absolutePath());
  }

  void desktopOpensDocumentsWhereAWordProcessorIs_data() {
    QTest::addColumn<QStringList>("programs");  // name, what it prints; name, …
    QTest::addColumn<bool>("canOpen");
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("a desktop default") << QStringList{"xdg-mime", "echo writer.desktop"} << true;
    // The program exists and runs but prints an empty line, which must count as having no default.
    QTest::newRow("no desktop default") << QStringList{"xdg-mime", "echo"} << false;
    QTest::newRow("libreoffice") << QStringList{"libreoffice", "true"} << true;
    QTest::newRow("soffice") << QStringList{"soffice", "true"} << true;
    QTest::newRow("abiword") << QStringList{"abiword", "true"} << true;
  }

  void desktopOpensDocumentsWhereAWordProcessorIs() {
    QFETCH(QStringList, programs);
    QFETCH(bool, canOpen);
    QMap<QString, QString> scripts;
    // Takes the flat list two by two: {"soffice", "true"} becomes one script named soffice whose
    // body is true.
    for (int i = 0; i + 1 < programs.size(); i += 2) scripts[programs[i]] = programs[i + 1];
    // PATH has to be replaced before the SystemDesktop is made and asked.
    FakePath path(scripts);
    QCOMPARE(SystemDesktop().CanOpenDocuments(), canOpen);
  }

  void desktopIsAskedForItsDefaultOnceWhateverTheNumberOfDocuments() {
    FakePath path({{"xdg-mime", "echo asked >> \"$log\"; echo writer.desktop"}});
    SystemDesktop desktop;
    for (int report = 0; report < 3; ++report) QVERIFY(desktop.CanOpenDocuments());
    // The script logs before it prints its answer, so three true results mean that the log is
    // complete; a second query would appear as a second "asked".
    QCOMPARE(path.Log(1), QStringList{"asked"});
  }

  // No desktop launcher here: the desktop cannot open the document itself.
  void aDocumentTheDesktopCannotOpenGoesToTheWordProcessorFound() {
    FakePath path({{"soffice", "echo \"$@\" >> \"$log\""}});
    const std::string document = "/tmp/Документ-1.docx";
    QVERIFY(SystemDesktop().OpenDocument(document));
    // One line equal to the path means that the program was started once, with the document as its
    // argument and the Cyrillic name intact.
    QCOMPARE(path.Log(1), QStringList{QString::fromStdString(document)});
  }

  // PATH is an empty folder here, so neither the desktop nor a word processor can be found, and
  // the caller must learn of it from the return value.
  void withNothingToStartADocumentIsReportedAsNotOpened() {
    FakePath path({});
    QVERIFY(!SystemDesktop().OpenDocument("/tmp/Документ-1.docx"));
  }
};

QTEST_MAIN(ServicesTest)
#include "services_test.moc"
