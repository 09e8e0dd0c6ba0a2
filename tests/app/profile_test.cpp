/*
 * Drives the profile form of a whole application on a database of its own and checks the stored
 * rows, the messages shown and the state of the form. A typical test opens the profile through
 * OpenProfile, types with FillAll, presses save through the harness, then reads the tables back
 * with the small query helpers. Many checks turn on whether an organisation is already recorded:
 * the first save also writes seed rows, later ones only update the organisation. The remaining
 * tests cover layout, typing into the INN field, the workbook buttons and closing.
 */
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/app_harness.h"
#include "app/inn_edit.h"

namespace {
const QString kName = "ГБПОУ «Вельдорский колледж»";
const QString kDirector = "Петров П.П.";
const QString kInn = "7701234567";
const QString kAddress = "г. Вельдор, ул. Мира, 1";
const QString kShortName = "ВК";
const char kBadInn[] = "Введите корректно ИНН организации!!!";
const char kIncomplete[] = "Введите все данные об организации!!!";

using Rows = std::vector<std::vector<std::string>>;

// A profile opened by "Продолжить работу" on a database prepared by `sql`.
void OpenProfile(AppHarness& harness, const std::string& sql = {}) {
  // The SQL has to run before Start, so that the application begins with these rows. An empty
  // string leaves the database as the harness made it.
  if (!sql.empty()) harness.Execute(sql);
  harness.Start();
  harness.Continue();
}

void FillAll(AppHarness& harness) {
  harness.FillProfile(kName, kDirector, kInn, kAddress, kShortName);
}

Rows Organisation(AppHarness& harness) {
  return harness.Select("SELECT Name_org, Adress, Director, INN, Sokr FROM Organisation");
}

// Sorting by ID_Pokazat makes the comparison repeatable and puts rows stored before a save ahead
// of those the save adds.
Rows SpoSingleValues(AppHarness& harness) {
  return harness.Select(
      "SELECT FK_Org, FK_Nomer_Pokazat, Znachenie, God_Ycheta FROM Dop_Pokaz ORDER BY ID_Pokazat");
}

Rows VoSingleValues(AppHarness& harness) { return harness.Select("SELECT * FROM PokazVPO"); }

// Organisation as FillAll leaves it once saved.
Rows FilledOrganisation() {
  return {{kName.toStdString(), kAddress.toStdString(), kDirector.toStdString(), kInn.toStdString(),
           kShortName.toStdString()}};
}

// Expects three Dop_Pokaz rows and one PokazVPO row under `inn`, the INN at the time of the first
// save, which may differ from the one now in Organisation. A failed QCOMPARE returns from this
// helper only: the test is marked failed, but its caller runs on.
void VerifySeeded(AppHarness& harness, const std::string& inn) {
  QCOMPARE(
      SpoSingleValues(harness),
      (Rows{{inn, "10.1", "0", "2018"}, {inn, "10.2", "0", "2018"}, {inn, "11.2", "0", "2018"}}));
  const Rows vo = VoSingleValues(harness);
  // Both sizes are checked before any indexing. Column 0 is left unchecked, column 1 carries the
  // INN and columns 2 to 27 must be "0".
  QCOMPARE(vo.size(), size_t(1));
  QCOMPARE(vo[0].size(), size_t(28));
  QCOMPARE(vo[0][1], inn);
  for (size_t column = 2; column < 28; ++column) QCOMPARE(vo[0][column], std::string("0"));
}

// Compares everything that depends on a recorded organisation: the save caption, both workbook
// buttons, tabs 2 to 17 and a group box of Form2. The profile must be on screen, because isVisible
// on its buttons is false while their window is hidden.
void VerifyRecordedState(AppHarness& harness, bool recorded) {
  TForm4& profile = harness.app.Form4();
  QCOMPARE(profile.sBitBtn1->text(),
           QString(recorded ? "Сохранить изменения" : "Сохранить данные"));
  QCOMPARE(profile.sBitBtn2->isVisible(), recorded);
  QCOMPARE(profile.sBitBtn3->isVisible(), recorded);
  for (int sheet = 2; sheet <= 17; ++sheet)
    QCOMPARE(harness.app.Form2().DataTabEnabled(sheet), recorded);
  // isVisibleTo asks whether the box would show if Form2 did; Form2 itself is usually still closed
  // here, and isVisible would then give false in either state.
  QCOMPARE(harness.app.Form2().sGroupBox2->isVisibleTo(&harness.app.Form2()), recorded);
}
}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Every test builds its own AppHarness, so none depends on what another one saved.
class ProfileTest : public QObject {
  Q_OBJECT
 private slots:
  void layoutIsTheProfiles() {
    AppHarness harness;
    TForm4& profile = harness.app.Form4();
    QCOMPARE(profile.windowTitle(), QString("Пользователь"));
    QVERIFY(!(profile.windowFlags() & Qt::FramelessWindowHint));
    QCOMPARE(profile.size(), QSize(768, 339));  // the client area of a 784 × 377 window
    const std::pair<const char*, const char*> labels[] = {{"sLabel1", "Название организации:"},
                                                          {"sLabel2", "ФИО руководителя:"},
                                                          {"sLabel4", "ИНН"},
                                                          {"sLabel3", "Адрес:"},
                                                          {"sLabel95", "Сокращенное название ОО:"}};
    for (const auto& [name, text] : labels) {
      auto* label = profile.findChild<QLabel*>(name);
      QVERIFY2(label, name);
      QCOMPARE(label->text(), QString(text));
      QCOMPARE(label->font().family(), QString("Times New Roman"));
      QVERIFY(label->font().bold());
      QCOMPARE(label->font().pixelSize(), 16);
      QCOMPARE(label->palette().color(QPalette::WindowText), QColor(36, 44, 53));
    }
    // The cast gives the braced list a single element type: MaskEdit1 is an InnEdit pointer, the
    // others are not.
    for (QLineEdit* field :
         {profile.Edit1, profile.Edit2, static_cast<QLineEdit*>(profile.MaskEdit1), profile.Edit3,
          profile.sEdit2}) {
      QCOMPARE(field->font().family(), QString("Times New Roman"));
      QVERIFY(!field->font().bold());
      QCOMPARE(field->height(), 27);
    }
    QCOMPARE(profile.MaskEdit1->toolTip(), QString("10 знаков"));
    QCOMPARE(profile.sBitBtn1->font().family(), QString("Times New Roman"));
    QCOMPARE(profile.sBitBtn2->text(), QString("СПО"));
    QCOMPARE(profile.sBitBtn3->text(), QString("ВО"));
    for (QPushButton* button : {profile.sBitBtn2, profile.sBitBtn3}) {
      QCOMPARE(button->font().family(), QString("MS Sans Serif"));
      QVERIFY(button->font().bold());
    }
    for (QPushButton* button : {profile.sBitBtn1, profile.sBitBtn2, profile.sBitBtn3})
      QCOMPARE(button->size(), QSize(745, 25));
    QVERIFY(!profile.sBitBtn1->icon().isNull());
    const QWidget* order[] = {profile.Edit1,    profile.Edit2,   profile.MaskEdit1,
                              profile.Edit3,    profile.sEdit2,  profile.sBitBtn1,
                              profile.sBitBtn2, profile.sBitBtn3};
    // Follows the Tab order pair by pair. Qt's focus chain also holds widgets that take no focus,
    // such as labels, so those are skipped before comparing.
    for (size_t i = 1; i < std::size(order); ++i) {
      const QWidget* next = order[i - 1]->nextInFocusChain();
      while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
      QCOMPARE(next, order[i]);
    }
  }

  void checksRefuseIncompleteProfiles_data() {
    QTest::addColumn<QString>("inn");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("five INN digits") << "77012" << kShortName << kName << kBadInn;
    // Name and short name differ here: the name is missing too, yet the INN message is expected,
    // which fixes the order of the checks.
    QTest::newRow("empty INN") << "" << kShortName << QString() << kBadInn;
    // Ten characters long, but two are blanks, so counting characters alone would let it through.
    QTest::newRow("INN with a gap") << "77012  567" << kShortName << kName << kBadInn;
    QTest::newRow("no short name") << kInn << "" << kName << kIncomplete;
    QTest::newRow("no name") << kInn << kShortName << "" << kIncomplete;
  }

  void checksRefuseIncompleteProfiles() {
    QFETCH(QString, inn);
    QFETCH(QString, shortName);
    QFETCH(QString, name);
    QFETCH(QString, message);
    // Each row runs twice, on an empty database and on one with a recorded organisation, so both
    // the first save and a later update have to refuse it.
    for (const char* start : {"", kInsertOrganisation}) {
      AppHarness harness;
      OpenProfile(harness, start);
      const Rows before = Organisation(harness);
      harness.FillProfile(name, kDirector, inn, kAddress, shortName);
      harness.Save();
      QCOMPARE(harness.messages.Texts(), std::vector<std::string>{message.toStdString()});
      QCOMPARE(harness.messages.shown[0].kind, ScriptedMessages::Kind::Information);
      // A refusal must come before any write: the organisation stays as it was, whether absent or
      // recorded, and no seed rows appear.
      QCOMPARE(Organisation(harness), before);
      QCOMPARE(harness.Count("Dop_Pokaz"), 0);
      QCOMPARE(harness.Count("PokazVPO"), 0);
    }
  }

  // The completeness check looks for empty text, not for blank text: a single space passes and is
  // stored untrimmed. The INN is the exception, as blanks in it are refused.
  void blanksCountAsFilled() {
    AppHarness harness;
    OpenProfile(harness);
    harness.FillProfile(" ", " ", kInn, " ", " ");
    harness.Save();
    QVERIFY(harness.messages.shown.empty());
    QCOMPARE(Organisation(harness), (Rows{{" ", " ", " ", kInn.toStdString(), " "}}));
  }

  void firstSaveRecordsTheOrganisationAndItsSeedRows() {
    AppHarness harness;
    OpenProfile(harness);
    FillAll(harness);
    harness.Save();
    QVERIFY(harness.messages.shown.empty());
    QCOMPARE(Organisation(harness), FilledOrganisation());
    VerifySeeded(harness, kInn.toStdString());
    VerifyRecordedState(harness, true);
    // The open datasets must show the new rows as well, without the test reopening them. Field 0
    // of TOrg is the name; field 2 of TPokaz_VPO is the first value after the INN.
    TDM& dm = harness.app.DM;
    QCOMPARE(dm.TOrg.FieldText(0), kName.toStdString());
    QCOMPARE(dm.TPokaz_VPO.FieldText(2), std::string("0"));
    QCOMPARE(harness.app.Form4().Edit1->text(), kName);  // the texts stay as typed
  }

  void laterSavesOnlyUpdateTheOrganisation() {
    AppHarness harness;
    OpenProfile(harness);
    FillAll(harness);
    harness.Save();
    // Changing the INN as well as the director shows which tables the second save touches:
    // Organisation takes 7709999999, while the seed rows keep 7701234567.
    harness.app.Form4().Edit2->setText("Сидоров С.С.");
    harness.app.Form4().MaskEdit1->setText("7709999999");
    harness.Save();
    QVERIFY(harness.messages.shown.empty());
    QCOMPARE(Organisation(harness),
             (Rows{{kName.toStdString(), kAddress.toStdString(), "Сидоров С.С.", "7709999999",
                    kShortName.toStdString()}}));
    // The seed rows keep the INN they were written with.
    VerifySeeded(harness, kInn.toStdString());
  }

  // The prepared database has an organisation but no seed rows. Saving must take the update path,
  // so both seed tables stay empty even though nothing was ever seeded.
  void savingARecordedOrganisationSeedsNothing() {
    AppHarness harness;
    OpenProfile(harness, kInsertOrganisation);
    harness.app.Form4().Edit3->setText("г. Вельдор, ул. Новая, 2");
    harness.Save();
    QVERIFY(harness.messages.shown.empty());
    QCOMPARE(Organisation(harness).size(), size_t(1));
    QCOMPARE(Organisation(harness)[0][1], std::string("г. Вельдор, ул. Новая, 2"));
    QCOMPARE(harness.Count("Dop_Pokaz"), 0);
    QCOMPARE(harness.Count("PokazVPO"), 0);
  }

  // Two instances on one file, both started before either saved: whichever saves first records
  // the organisation, the other fills that row and sees what the first wrote.
  void twoInstancesRecordOneOrganisation() {
    AppHarness first;
    ScriptedMessages messages;
    FakeDesktop desktop;
    FakeFolderChooser folders;
    // Given the first harness's folder, this instance works on the same database, but it has its
    // own messages, so each side's are checked apart. The fakes are declared before it and
    // therefore outlive it.
    KvotarApplication second{FormContext{messages, desktop, folders, first.folder.Path()}};
    OpenProfile(first);
    second.Form1.show();
    QTest::mouseClick(second.Form1.sButton1, Qt::LeftButton);

    FillAll(first);
    first.Save();
    // Stands for a value entered after the first save. If the second instance seeded again or
    // reset the rows, this 5 would turn into 0 or a fourth row would appear.
    first.Execute("UPDATE Dop_Pokaz SET Znachenie = '5' WHERE FK_Nomer_Pokazat = '10.1'");
    // This form was opened while the table was empty, so its save starts out as a first save
    // although the row exists by now.
    TForm4& profile = second.Form4();
    profile.Edit1->setText("ГБПОУ «Второй колледж»");
    profile.Edit2->setText("Иванов И.И.");
    profile.MaskEdit1->setText(kInn);
    profile.Edit3->setText("г. Вельдор, ул. Лесная, 3");
    profile.sEdit2->setText("ВтК");
    QTest::mouseClick(profile.sBitBtn1, Qt::LeftButton);

    QVERIFY(messages.shown.empty());
    const std::string inn = kInn.toStdString();
    QCOMPARE(
        Organisation(first),
        (Rows{{"ГБПОУ «Второй колледж»", "г. Вельдор, ул. Лесная, 3", "Иванов И.И.", inn, "ВтК"}}));
    QCOMPARE(
        SpoSingleValues(first),
        (Rows{{inn, "10.1", "5", "2018"}, {inn, "10.2", "0", "2018"}, {inn, "11.2", "0", "2018"}}));
    QCOMPARE(first.Count("PokazVPO"), 1);
    QCOMPARE(profile.sBitBtn1->text(), QString("Сохранить изменения"));
    // The second instance must also have caught up in memory: one organisation row, and the 5 that
    // was written behind its back.
    QCOMPARE(second.DM.TOrg.RecordCount(), 1);
    QCOMPARE(second.DM.QR10_1.FieldTextByName("Znachenie"), std::string("5"));

    // The first instance's next save writes the same row again.
    first.Save();
    QVERIFY(first.messages.shown.empty());
    // The first form still holds its own texts, so its save replaces the second's: the last one to
    // save wins, and the number of rows does not change.
    QCOMPARE(Organisation(first), FilledOrganisation());
    QCOMPARE(first.Count("Dop_Pokaz"), 3);
  }

  // The form is still empty, so the INN message is the sign that Enter reached the save button.
  void enterInAFieldPressesSave() {
    AppHarness harness;
    OpenProfile(harness);
    QTest::keyClick(harness.app.Form4().sEdit2, Qt::Key_Return);
    QCOMPARE(harness.messages.Texts(), std::vector<std::string>{kBadInn});
  }

  void innFieldTakesOnlyDigits() {
    AppHarness harness;
    InnEdit& inn = *harness.app.Form4().MaskEdit1;
    QCOMPARE(inn.displayText(), QString("__________"));
    // Inn() pads to ten characters with blanks, while the display shows "_" for the same free
    // places.
    QCOMPARE(harness.app.Form4().Inn(), std::string(10, ' '));
    // Only 1, 2, 3, 4 and 5 get through. The last two characters are Arabic-Indic digits, which
    // Unicode also counts as digits, so a test such as QChar::isDigit would wrongly accept them.
    for (const QChar c : QString("12a3-4 5,б٣１"))
      QTest::sendKeyEvent(QTest::Click, &inn, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(harness.app.Form4().Inn(), std::string("12345     "));
    QTest::keyClick(&inn, Qt::Key_Backspace);
    QCOMPARE(harness.app.Form4().Inn(), std::string("1234      "));
    // Four digits are already in, so six places are free. The pasted digits are 567890123; the
    // first six fill the field and the final 123 is dropped.
    QGuiApplication::clipboard()->setText("56-7 8x90 123");
    QTest::keySequence(&inn, QKeySequence::Paste);
    QCOMPARE(harness.app.Form4().Inn(), std::string("1234567890"));
    QCOMPARE(inn.displayText(), QString("1234567890"));

    // Every way in goes through the same filter: a paste with a foreign digit is refused.
    inn.clear();
    inn.insert("ИНН: 77-01");
    QCOMPARE(harness.app.Form4().Inn(), std::string("7701      "));
    inn.insert("٣");
    QCOMPARE(harness.app.Form4().Inn(), std::string("7701      "));
  }

  // A refused character changes nothing: "_" leaves no blank, a letter typed over the selected
  // INN keeps it. Keys with the control characters X11 gives them act as without the filter.
  void innKeysAsX11GivesThem() {
    AppHarness harness;
    InnEdit& inn = *harness.app.Form4().MaskEdit1;
    // Sends the key together with the exact text given, so that the control characters can be
    // reproduced instead of leaving the text to QTest.
    const auto x11Key = [](QWidget& field, Qt::Key key, const QString& text) {
      QTest::sendKeyEvent(QTest::Click, &field, key, text, Qt::NoModifier);
    };
    for (const QChar c : QString("12_34")) x11Key(inn, Qt::Key_unknown, QString(c));
    QCOMPARE(inn.displayText(), QString("1234______"));
    inn.setText("1234567890");
    // With everything selected, an accepted character would replace the whole INN. The refused
    // letter has to leave both the digits and the selection alone.
    inn.selectAll();
    x11Key(inn, Qt::Key_A, "a");
    QCOMPARE(inn.displayText(), QString("1234567890"));
    QCOMPARE(inn.selectedText(), QString("1234567890"));

    const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_Delete, "\x7f"},
                                                    {Qt::Key_Backspace, "\b"}};
    for (const auto& [key, text] : keys) {
      // Serves as the reference: it gets the key through keyClick, the other field through x11Key,
      // and both must end up with the same text and cursor.
      InnEdit plain;
      plain.setText("12345");
      inn.setText("12345");
      // Between 2 and 3, so that Delete and Backspace each have a digit to remove, one on either
      // side.
      plain.setCursorPosition(2);
      inn.setCursorPosition(2);
      QTest::keyClick(&plain, key);
      x11Key(inn, key, text);
      QCOMPARE(inn.displayText(), plain.displayText());
      QCOMPARE(inn.cursorPosition(), plain.cursorPosition());
    }
    x11Key(inn, Qt::Key_Return, "\r");
    // Exactly one message means that Return pressed save once and that none of the earlier keys
    // did.
    QCOMPARE(harness.messages.Texts(), std::vector<std::string>{kBadInn});
  }

  // The buttons go by the text now in the name field, not by the stored organisation: cleared,
  // they open nothing although a row exists; with an unsaved name they open the workbooks.
  void workbookButtonsNeedAName() {
    AppHarness harness;
    OpenProfile(harness, kInsertOrganisation);
    TForm4& profile = harness.app.Form4();
    profile.Edit1->clear();
    QTest::mouseClick(profile.sBitBtn2, Qt::LeftButton);
    QTest::mouseClick(profile.sBitBtn3, Qt::LeftButton);
    QVERIFY(!harness.app.Form2().isVisible());
    QVERIFY(!harness.app.Form5().isVisible());
    profile.Edit1->setText("Не сохранено");
    QTest::mouseClick(profile.sBitBtn2, Qt::LeftButton);
    QVERIFY(harness.app.Form2().isVisible());
    QTest::mouseClick(profile.sBitBtn3, Qt::LeftButton);
    QVERIFY(harness.app.Form5().isVisible());
    QVERIFY(profile.isVisible());

    // A workbook left open behind the profile comes to the front again.
    for (auto [button, workbook] :
         {std::pair<QPushButton*, QWidget*>{profile.sBitBtn2, &harness.app.Form2()},
          {profile.sBitBtn3, &harness.app.Form5()}}) {
      profile.activateWindow();
      // Window activation arrives through the event loop, so QTRY_COMPARE keeps retrying instead
      // of checking once. Waiting here also makes sure that the workbook is really behind before
      // the click.
      QTRY_COMPARE(QApplication::activeWindow(), &profile);
      QTest::mouseClick(button, Qt::LeftButton);
      QTRY_COMPARE(QApplication::activeWindow(), workbook);
    }
  }

  void profileReadsAsItStands() {
    AppHarness harness;
    OpenProfile(harness, kInsertOrganisation);
    harness.app.Form4().sEdit2->setText("Не сохранено");
    harness.app.Form4().MaskEdit1->setText("12345");
    // Read through the base interface, the form gives what is typed at the moment, saved or not.
    // An unfinished INN comes back padded: "12345" becomes ten characters.
    const OrganisationProfile& profile = harness.app.Form4();
    QCOMPARE(profile.ShortName(), std::string("Не сохранено"));
    QCOMPARE(profile.Inn(), std::string("12345     "));
    QCOMPARE(profile.HeadName(), kDirector.toStdString());
  }

  void closingTheProfileEndsTheProgram() {
    AppHarness harness;
    OpenProfile(harness);
    harness.app.Form4().Edit1->setText("не сохранено");
    // Queued with a zero timer so that the close happens inside the loop started on the next line;
    // the loop must then end by itself with code 0.
    QTimer::singleShot(0, &harness.app.Form4(), [&] { harness.app.Form4().close(); });
    QCOMPARE(AppHarness::RunLoopUntilEnded(), 0);
    QVERIFY(harness.messages.shown.empty());
    // Unsaved text is dropped without a question and without a write.
    QCOMPARE(harness.Count("Organisation"), 0);
  }

  // A failure in the middle of the first save takes back everything it wrote, and the next
  // press starts again from the beginning.
  void failedFirstSaveLeavesNothing() {
    AppHarness harness;
    OpenProfile(harness);
    // Lets the save run until its insert into PokazVPO, which then fails with a text the error
    // message can be searched for.
    harness.Execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON PokazVPO BEGIN SELECT RAISE(ABORT, 'disk full'); "
        "END");
    FillAll(harness);
    harness.Save();
    QCOMPARE(harness.messages.shown.size(), size_t(1));
    QCOMPARE(harness.messages.shown[0].kind, ScriptedMessages::Kind::Error);
    QVERIFY(harness.messages.shown[0].text.find("disk full") != std::string::npos);
    QCOMPARE(harness.Count("Organisation"), 0);
    QCOMPARE(harness.Count("Dop_Pokaz"), 0);
    QCOMPARE(harness.Count("PokazVPO"), 0);
    VerifyRecordedState(harness, false);
    TDM& dm = harness.app.DM;
    // The rollback has to reach the open datasets too; rows left in them would make the next press
    // look like an update.
    QCOMPARE(dm.TOrg.RecordCount(), 0);
    QCOMPARE(dm.TDop_Pokaz.RecordCount(), 0);

    harness.Execute("DROP TRIGGER refuse");
    harness.messages.Clear();
    // The fields are not filled again: the texts typed before the failure must still be there for
    // the second try.
    harness.Save();
    QVERIFY(harness.messages.shown.empty());
    QCOMPARE(harness.Count("Organisation"), 1);
    VerifySeeded(harness, kInn.toStdString());
    VerifyRecordedState(harness, true);
  }

  // A row without a name is no organisation: the first save fills it and keeps seed rows
  // that are there already.
  void firstSaveFillsARowWithoutAName() {
    AppHarness harness;
    OpenProfile(harness,
                "INSERT INTO Organisation VALUES ('', 'старый адрес', '', '1111111111', '');"
                "INSERT INTO Dop_Pokaz (FK_Org, FK_Nomer_Pokazat, Znachenie, God_Ycheta) "
                "VALUES ('1111111111', '10.2', '7', '2018');");
    FillAll(harness);
    harness.Save();
    QVERIFY(harness.messages.shown.empty());
    QCOMPARE(Organisation(harness), FilledOrganisation());
    const std::string inn = kInn.toStdString();
    // The existing 10.2 row keeps its old INN and its 7, and no second 10.2 is added under the new
    // INN. Rows are matched by their number, not by the organisation, so only 10.1 and 11.2 are
    // seeded.
    QCOMPARE(SpoSingleValues(harness), (Rows{{"1111111111", "10.2", "7", "2018"},
                                             {inn, "10.1", "0", "2018"},
                                             {inn, "11.2", "0", "2018"}}));
    QCOMPARE(harness.Count("PokazVPO"), 1);
  }

  void firstSaveShowsTheSeededSpoSingleValues() {
    AppHarness harness;
    OpenProfile(harness);
    FillAll(harness);
    harness.Save();
    TDM& dm = harness.app.DM;
    // These queries must already show the seeded rows when the save returns: the test does not
    // reopen them.
    for (Query* single : {&dm.QR10_1, &dm.QR10_2, &dm.QR11_2}) {
      QCOMPARE(single->RecordCount(), 1);
      QCOMPARE(single->FieldTextByName("Znachenie"), std::string("0"));
    }
  }

  // Another program removed the organisation: the update writes nothing and says why.
  void updateWithoutAnOrganisationRowWritesNothing() {
    AppHarness harness;
    OpenProfile(harness, kInsertOrganisation);
    // Done behind the application's back: its data module has already read the row, so the save
    // finds out only when its update meets no row.
    harness.Execute("DELETE FROM Organisation");
    harness.Save();
    QCOMPARE(harness.messages.shown.size(), size_t(1));
    QCOMPARE(harness.messages.shown[0].kind, ScriptedMessages::Kind::Error);
    QCOMPARE(harness.Count("Organisation"), 0);

    harness.app.DM.TOrg.Reopen();  // now the data module sees no row either
    harness.messages.Clear();
    harness.Save();
    QCOMPARE(harness.messages.shown.size(), size_t(1));
    QCOMPARE(harness.messages.shown[0].kind, ScriptedMessages::Kind::Error);
    // The form was opened with a recorded organisation, so even now the save must end in an error
    // and not insert the row anew.
    QCOMPARE(harness.Count("Organisation"), 0);
  }
};

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file, not in a header.
QTEST_MAIN(ProfileTest)
#include "profile_test.moc"
