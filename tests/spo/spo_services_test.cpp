// The buttons of the groups "Приложения" and "Сервисные функции".
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <set>

#include "services/annexed_forms.h"
#include "spo_fixture.h"

// The workbook gets fakes for messages, desktop and folder choice, so these tests read what the
// fakes recorded after each click.
class SpoServicesTest : public QObject {
  Q_OBJECT
 private slots:
  void everyAnnexedFormOpensItsOwnDocument() {
    SpoWorkbook w;
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : w.form2.sGroupBox2->findChildren<QPushButton*>())
      buttons.push_back(button);
    // Equal counts, together with the lookup by name below, prove that the group holds no button
    // missing from the table.
    QCOMPARE(buttons.size(), std::size(kAnnexedForms));
    for (const AnnexedForm& form : kAnnexedForms) {
      auto* button = w.form2.sGroupBox2->findChild<QPushButton*>(form.button);
      QVERIFY2(button, form.button);
      QCOMPARE(button->text(), QString(form.caption));
      const size_t before = w.desktop.opened.size();
      button->click();
      QCOMPARE(w.desktop.opened.size(), before + 1);
    }
    QVERIFY(w.messages.shown.empty());
    // Two presses, two documents.
    w.form2.sGroupBox2->findChild<QPushButton*>(kAnnexedForms[0].button)->click();
    // The first form has now been opened twice. If both presses gave the same path, the set would
    // be smaller than the list.
    QCOMPARE(std::set<std::string>(w.desktop.opened.begin(), w.desktop.opened.end()).size(),
             w.desktop.opened.size());
  }

  void reportOpensOneDocument() {
    SpoWorkbook w;
    w.Button(139).click();
    QCOMPARE(w.desktop.opened.size(), size_t{1});
    // Only errors fail the test; other messages are allowed, and a failure prints the message
    // text.
    for (const ScriptedMessages::Shown& shown : w.messages.shown)
      QVERIFY2(shown.kind != ScriptedMessages::Kind::Error, shown.text.c_str());
  }

  void openPutsTheChosenFolderIntoTheField() {
    SpoWorkbook w;
    auto* open = w.form2.findChild<QPushButton*>("sButton1");
    w.form2.sEdit1->setText("/somewhere/else");
    // No answer stands for a dialog closed without a choice, which must leave the field as it was.
    w.folders.answer = std::nullopt;
    open->click();
    QCOMPARE(w.form2.sEdit1->text(), QString("/somewhere/else"));
    w.folders.answer = "/tmp/export";
    open->click();
    QCOMPARE(w.form2.sEdit1->text(), QString("/tmp/export"));
    // Always from the root, whatever the field holds.
    QCOMPARE(w.folders.starts, (std::vector<std::string>{"/", "/"}));
    QCOMPARE(w.folders.prompts.front(),
             std::string("Выбрать папку для выгрузки файла КЦП для МО ВК"));
  }

  void exportWritesIntoTheFieldsFolder() {
    SpoWorkbook w;
    w.SeedRow("1", 1, "08.01.01", "3");
    const std::string folder = w.folder.Path() + "out";
    // The target folder is created before the click, so the test covers export into an existing
    // folder only.
    std::filesystem::create_directory(folder);
    w.form2.sEdit1->setText(QString::fromStdString(folder));
    w.Button(140).click();
    for (const ScriptedMessages::Shown& shown : w.messages.shown)
      QVERIFY2(shown.kind != ScriptedMessages::Kind::Error, shown.text.c_str());
    // The file name joins the organisation's number and the head's name. That name ends in a full
    // stop, hence the two dots before qrx.
    QVERIFY(std::filesystem::exists(folder + "/spo_" + kTestInn + "_Иванов И.И..qrx"));
  }
};

QTEST_MAIN(SpoServicesTest)
#include "spo_services_test.moc"
