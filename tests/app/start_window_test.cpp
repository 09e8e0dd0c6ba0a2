/*
 * Runs the whole application inside an AppHarness and follows its start: the first showing of
 * Form1, the opening of the data module, the loading of the skin, the later building of the other
 * forms, then Continue or finish. A test that needs a special database, skin file or password
 * prepares it after building the harness and before calling Start, because that first showing is
 * what reads them. Messages the program would show are collected in harness.messages, so an empty
 * list stands for a start without errors. Forms, data module and skin are then inspected directly
 * through harness.app and ActiveSkin.
 */
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/app_harness.h"
#include "app/inn_edit.h"
#include "app/skin.h"
#include "ui/accessible_widgets.h"

namespace {
// Gives a null string when the file cannot be read, so comparing a style sheet with this result
// proves something only once the file is known to have content.
QString ProgramSkin(const AppHarness& harness) {
  QFile file(QString::fromStdString(harness.folder.Path() + "Topaz.qss"));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Breaks start-up before the data module opens anything.
enum class StartFailure { MissingDatabase, WrongPassword, EmptyDatabaseFile };

// The forms that exist now, by object name.
QStringList Forms() {
  // Hidden top-level widgets are listed too, so a form counts from the moment it is built. A form
  // built twice would appear twice.
  QStringList names;
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName().startsWith("Form")) names << window->objectName();
  // Qt promises no order for topLevelWidgets(), so the names are sorted before they are compared
  // with a fixed list.
  names.sort();
  return names;
}

// The "<missing>" marker keeps an absent file apart from an empty one, which gives "". Comparing
// two results therefore also notices a file that was created or removed in between.
std::string FileBytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
}
}  // namespace
// Lets the enum travel through a QVariant, which addColumn and QFETCH need. The macro specialises
// a Qt template, so it has to stand at global scope, after the enum is defined.
Q_DECLARE_METATYPE(StartFailure)

class StartWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs this after each test function and data row, even when a check has returned early,
  // so a wrong password set for one row cannot reach the next.
  void cleanup() { qunsetenv("KVOTAR_DB_PASSWORD"); }

  // Start is not called here: the window is measured as it was built, before any database or skin
  // is involved.
  void layoutIsTheStartWindows() {
    AppHarness harness;
    TForm1& window = harness.app.Form1;
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window.size(), QSize(383, 146));
    QCOMPARE(window.sLabel1->text(), QString("Заполнение формы IV.6а"));
    QCOMPARE(window.sButton1->text(), QString("Продолжить работу"));
    QCOMPARE(window.sButton2->text(), QString("Завершить работу"));
    QCOMPARE(window.sLabel1->palette().color(QPalette::WindowText), QColor(36, 44, 53));
    for (QWidget* control :
         {static_cast<QWidget*>(window.sLabel1), static_cast<QWidget*>(window.sButton1),
          static_cast<QWidget*>(window.sButton2)}) {
      QVERIFY(control->font().bold());
      QCOMPARE(control->font().pixelSize(), 16);
      // family() returns the name that was asked for, not the font Qt found for it, so this holds
      // on a machine without that font.
      QCOMPARE(control->font().family(), QString("MS Sans Serif"));
    }
    // A window that was never shown may still have its layout pending; activating it places the
    // controls before their geometry is read.
    window.layout()->activate();
    QCOMPARE(window.sLabel1->geometry().topLeft(), QPoint(16, 8));
    // Both buttons span x 16 to 369, which leaves 14 of the window's 383 pixels on the right. The
    // first ends at y 81 (56 + 25) and the second begins at 104, 23 pixels lower.
    QCOMPARE(window.sButton1->geometry(), QRect(16, 56, 353, 25));
    QCOMPARE(window.sButton2->geometry(), QRect(16, 104, 353, 25));
    QCOMPARE(window.sButton1->nextInFocusChain(), window.sButton2);
    // No form shows itself at creation.
    for (QWidget* form :
         {static_cast<QWidget*>(&harness.app.Form1), static_cast<QWidget*>(&harness.app.Form2()),
          static_cast<QWidget*>(&harness.app.Form4()),
          static_cast<QWidget*>(&harness.app.Form5())}) {
      QVERIFY(!form->isVisible());
    }
  }

  // Assistive technology sees each form as a window named by its caption; the start window has
  // none and goes by the program's name. The profile's fields go by their labels.
  void formsAreNamedWindows() {
    // Has to come before the first query: Qt caches the interface it makes for an object and would
    // go on returning that one.
    InstallAccessibleInterfaces();
    // The display name belongs to the process, so it also stays set for the test functions that
    // run after this one.
    QGuiApplication::setApplicationDisplayName("Квотар");
    AppHarness harness;
    const std::pair<QWidget*, QString> windows[] = {
        {&harness.app.Form1, "Квотар"},
        {&harness.app.Form2(), "Заполнение данных по форме IV.6а (Контрольные цифры приема) СПО"},
        {&harness.app.Form4(), "Пользователь"},
        {&harness.app.Form5(), "Заполнение данных по форме IV.6а (Контрольные цифры приема) ВО"}};
    for (const auto& [window, name] : windows) {
      // The interface belongs to Qt's cache, so it is not deleted here.
      QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(window);
      QCOMPARE(seen->role(), QAccessible::Window);
      QCOMPARE(seen->text(QAccessible::Name), name);
    }
    TForm4& profile = harness.app.Form4();
    const std::pair<QWidget*, QString> fields[] = {{profile.Edit1, "Название организации:"},
                                                   {profile.Edit2, "ФИО руководителя:"},
                                                   {profile.MaskEdit1, "ИНН"},
                                                   {profile.Edit3, "Адрес:"},
                                                   {profile.sEdit2, "Сокращенное название ОО:"}};
    for (const auto& [field, name] : fields)
      QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), name);
  }

  void firstShowingOpensTheDatabaseAndTheSkin() {
    AppHarness harness;
    // Guards the comparisons below: with an unreadable skin file both sides would be empty and
    // would still match.
    QVERIFY(!ProgramSkin(harness).isEmpty());
    harness.Start();
    QVERIFY(harness.messages.shown.empty());
    TDM& dm = harness.app.DM;
    QVERIFY(dm.ADOConnection1.Connected());
    QVERIFY(dm.TOrg.Active() && dm.TOsnPokaz_VPO.Active());
    QVERIFY(dm.QR1_1.Active() && dm.QVigruzkaVPO.Active());
    // These two queries are not part of start-up; opening them there would fail this check.
    QVERIFY(!dm.QVigruzka.Active() && !dm.QVigDop.Active());
    QCOMPARE(ActiveSkin(), ProgramSkin(harness));
    QCOMPARE(harness.app.Form1.styleSheet(), ProgramSkin(harness));
    QVERIFY(harness.app.Form1.isVisible());
  }

  // The start window is drawn without waiting for the other forms: they are built after it has
  // been painted, once each, and stay hidden.
  void otherFormsFollowTheDrawnStartWindow() {
    AppHarness harness;
    harness.Start();
    // Checked straight after Start, before the test lets the event loop run any further, so a form
    // built during the showing itself would already be in the list.
    QCOMPARE(Forms(), QStringList{"Form1"});
    QVERIFY(harness.app.DM.TOrg.Active());
    const QStringList all = {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"};
    // QTRY_COMPARE keeps processing events until the lists match or its time runs out, which gives
    // the delayed building its chance to happen.
    QTRY_COMPARE(Forms(), all);
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window != &harness.app.Form1 && all.contains(window->objectName()))
        QVERIFY(!window->isVisible());
    harness.Continue();
    QVERIFY(harness.app.Form4().isVisible());
    // The list is unchanged after Continue, so Form4 was reused: a second copy would add another
    // "Form4".
    QCOMPARE(Forms(), all);
  }

  // Hidden windows take the skin when first shown, not while the start window opens.
  void windowsTakeTheSkinWhenFirstShown() {
    AppHarness harness;
    harness.Start();
    // Calling these functions right after Start builds the forms early, without waiting for the
    // event loop, so the list holds finished but hidden windows.
    const QList<QWidget*> hidden = {&harness.app.Form2(), &harness.app.Form3(),
                                    &harness.app.Form4(), &harness.app.Form5(),
                                    &harness.app.Form6()};
    for (QWidget* form : hidden) QVERIFY(form->styleSheet().isEmpty());
    harness.Continue();
    QCOMPARE(harness.app.Form4().styleSheet(), ProgramSkin(harness));
    QVERIFY(harness.app.Form2().styleSheet().isEmpty());
    // The test makes this box itself and hands it to nothing in the program, so it shows that the
    // skin also reaches windows other than the program's forms.
    QMessageBox box;
    box.show();
    QCOMPARE(box.styleSheet(), ProgramSkin(harness));
  }

  void laterShowingsOpenNothingAgain() {
    AppHarness harness;
    harness.Start();
    harness.app.Form1.hide();
    // With the file gone, a second attempt to connect would fail and leave a message, so the empty
    // message list below shows that no attempt was made. The open connection does not need the
    // name in the folder any more.
    std::remove(harness.folder.DatabasePath().c_str());
    harness.app.Form1.show();
    QVERIFY(harness.messages.shown.empty());
    QVERIFY(harness.app.DM.TOrg.Active());
  }

  // A missing skin is no error: no message appears, the tables open as usual and both the active
  // skin and the window's style sheet stay empty.
  void missingSkinLeavesTheDefaultLook() {
    AppHarness harness;
    std::remove((harness.folder.Path() + "Topaz.qss").c_str());
    harness.Start();
    QVERIFY(harness.messages.shown.empty());
    QVERIFY(harness.app.DM.TOrg.Active());
    QVERIFY(ActiveSkin().isEmpty());
    QVERIFY(harness.app.Form1.styleSheet().isEmpty());
  }

  void continueFillsTheProfileFromOrganisation_data() {
    QTest::addColumn<QString>("insert");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QStringList>("fields");  // Edit1, Edit2, Edit3, MaskEdit1 text, sEdit2

    // Has to equal the text the test types into the fields before Start, since it is expected to
    // survive in sEdit2 when there is no recorded organisation.
    const QString untouchedShortName = "набрано до показа";
    // An emptied mask edit reads as blanks, one for each open position, and not as an empty
    // string.
    QTest::newRow("empty Organisation")
        << QString() << false << QStringList{"", "", "", "          ", untouchedShortName};
    // The other columns are filled here, so this row shows that an empty name alone makes the
    // organisation count as not recorded, and that none of its values reach the form.
    QTest::newRow("a row without a name")
        << QString(
               "INSERT INTO Organisation VALUES ('', 'г. Вельдор', 'Петров П.П.', "
               "'7701234567', 'ВК')")
        << false << QStringList{"", "", "", "          ", untouchedShortName};
    // The expected list follows the form, not the table: the director comes before the address,
    // while the Organisation columns hold the address first.
    QTest::newRow("a recorded organisation")
        << QString(kInsertOrganisation) << true
        << QStringList{"ГБПОУ «Вельдорский колледж»", "Петров П.П.", "г. Вельдор, ул. Мира, 1",
                       "7701234567", "ВК"};
  }

  void continueFillsTheProfileFromOrganisation() {
    QFETCH(QString, insert);
    QFETCH(bool, recorded);
    QFETCH(QStringList, fields);
    AppHarness harness;
    // The row is written before Start, so it is already there when the tables are opened for the
    // first time.
    if (!insert.isEmpty()) harness.Execute(insert.toStdString());
    // Builds the profile ahead of its turn, so that old text can be placed in it before Continue
    // fills or clears it.
    TForm4& profile = harness.app.Form4();
    // Left from an earlier look at the profile: the clearing must not reach the short name.
    for (QLineEdit* field : {profile.Edit1, profile.Edit2, profile.Edit3, profile.sEdit2})
      field->setText("набрано до показа");
    // A half-filled mask: these four digits must be gone afterwards, whether the field is cleared
    // or receives a recorded number.
    profile.MaskEdit1->setText("1234");
    harness.Start();
    harness.Continue();

    QVERIFY(harness.messages.shown.empty());
    QCOMPARE(profile.Edit1->text(), fields[0]);
    QCOMPARE(profile.Edit2->text(), fields[1]);
    QCOMPARE(profile.Edit3->text(), fields[2]);
    QCOMPARE(profile.MaskEdit1->MaskedText(), fields[3]);
    QCOMPARE(profile.sEdit2->text(), fields[4]);
    QCOMPARE(profile.sBitBtn1->text(),
             QString(recorded ? "Сохранить изменения" : "Сохранить данные"));
    // isVisible() is true for a child only while its window is shown, so the recorded case also
    // depends on Continue having shown the profile.
    QCOMPARE(profile.sBitBtn2->isVisible(), recorded);
    QCOMPARE(profile.sBitBtn3->isVisible(), recorded);
    TForm2& workbook = harness.app.Form2();
    // Sheet 1 can be reached in both cases; sheets 2 to 17 open only for a recorded organisation.
    QVERIFY(workbook.DataTabEnabled(1));
    for (int sheet = 2; sheet <= 17; ++sheet) QCOMPARE(workbook.DataTabEnabled(sheet), recorded);
    // The workbook itself is still hidden, so isVisible() would be false in both cases.
    // isVisibleTo() asks whether the group would appear once the workbook is shown.
    QCOMPARE(workbook.sGroupBox2->isVisibleTo(&workbook), recorded);
    QVERIFY(profile.isVisible());
    QVERIFY(!harness.app.Form1.isVisible());
    QVERIFY(!workbook.isVisible());
  }

  void failedStartShowsOneErrorAndTheWindowWithoutSkin_data() {
    QTest::addColumn<StartFailure>("failure");
    QTest::addColumn<QString>("message");  // "{path}" stands for the database's path
    QTest::newRow("db.sqlite missing")
        << StartFailure::MissingDatabase
        << "Не удалось открыть файл базы данных: unable to open database file";
    QTest::newRow("wrong password") << StartFailure::WrongPassword
                                    << "Неверный пароль базы данных, или файл не является базой "
                                       "данных: file is encrypted or is not a database";
    // SQLite accepts a file of zero length as an empty database, so this case gets past the
    // opening and is refused for its missing tables.
    QTest::newRow("empty db.sqlite")
        << StartFailure::EmptyDatabaseFile
        << "Файл {path} не является базой данных программы: в нём нет её таблиц";
  }

  void failedStartShowsOneErrorAndTheWindowWithoutSkin() {
    QFETCH(StartFailure, failure);
    QFETCH(QString, message);
    AppHarness harness;
    const std::string database = harness.folder.DatabasePath();
    if (failure == StartFailure::MissingDatabase) std::remove(database.c_str());
    if (failure == StartFailure::WrongPassword) qputenv("KVOTAR_DB_PASSWORD", "not-the-key");
    if (failure == StartFailure::EmptyDatabaseFile)
      QFile(QString::fromStdString(database)).resize(0);
    // Taken after the damage is done, so it describes what the program finds. For the missing file
    // it is "<missing>", and the later comparison then proves that no new file was created.
    const std::string before = FileBytes(database);
    harness.Start();
    QCOMPARE(harness.messages.shown.size(), size_t(1));
    QCOMPARE(harness.messages.shown[0].kind, ScriptedMessages::Kind::Error);
    QCOMPARE(QString::fromStdString(harness.messages.shown[0].text),
             message.replace("{path}", QString::fromStdString(database)));
    QVERIFY(harness.app.Form1.isVisible());
    QVERIFY(ActiveSkin().isEmpty());
    QVERIFY(harness.app.Form1.styleSheet().isEmpty());
    QCOMPARE(FileBytes(database), before);
    // A refused file must not be switched to write-ahead logging either, which would leave these
    // companion files beside it.
    QCOMPARE(FileBytes(database + "-wal"), std::string("<missing>"));
    QCOMPARE(FileBytes(database + "-shm"), std::string("<missing>"));

    // The failed start keeps the window usable, but Continue cannot read the closed TOrg: it adds
    // a second error and leaves the start window in place.
    harness.Continue();
    QCOMPARE(harness.messages.shown.size(), size_t(2));
    QCOMPARE(harness.messages.shown[1].kind, ScriptedMessages::Kind::Error);
    QCOMPARE(harness.messages.shown[1].text, std::string("TOrg: набор данных не открыт"));
    QVERIFY(harness.app.Form1.isVisible());
    QVERIFY(!harness.app.Form4().isVisible());

    // Queued before the loop starts, because RunLoopUntilEnded blocks. The click is then delivered
    // from inside the running loop, where ending the program takes effect.
    QTimer::singleShot(0, harness.app.Form1.sButton2,
                       [&] { QTest::mouseClick(harness.app.Form1.sButton2, Qt::LeftButton); });
    QCOMPARE(AppHarness::RunLoopUntilEnded(), 0);
  }

  void finishEndsTheProgramWithoutClosingWindows() {
    AppHarness harness;
    harness.Start();
    QTimer::singleShot(0, harness.app.Form1.sButton2,
                       [&] { QTest::mouseClick(harness.app.Form1.sButton2, Qt::LeftButton); });
    // The result is the exit code of the loop, and 0 marks an ordinary end.
    QCOMPARE(AppHarness::RunLoopUntilEnded(), 0);
    QVERIFY(harness.messages.shown.empty());
    QVERIFY(harness.app.Form1.isVisible());  // ended, not closed
  }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below
// it; without it the test's meta-object would not link.
QTEST_MAIN(StartWindowTest)
#include "start_window_test.moc"
