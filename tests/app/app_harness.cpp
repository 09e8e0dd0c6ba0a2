/*
 * Drives the application for tests, partly through clicks on its real buttons and partly by going
 * to the database file directly. A test calls Start first, then fills and saves the profile, and
 * can check the result with Select or Count.
 */
#include "app/app_harness.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/inn_edit.h"
#include "app/skin.h"
#include "data/connection.h"
#include "data/statement.h"

namespace {
constexpr int kLoopLimitMs = 5000;
}

AppHarness::AppHarness() = default;

// Runs before the members are destroyed, so the skin goes while `app` still exists.
AppHarness::~AppHarness() { DeactivateSkin(); }

void AppHarness::Start() { app.Start(); }

void AppHarness::Continue() { QTest::mouseClick(app.Form1.sButton1, Qt::LeftButton); }

void AppHarness::FillProfile(const QString& name, const QString& director, const QString& inn,
                             const QString& address, const QString& shortName) {
  // Sets the texts without key events and does not save; Save has to follow.
  TForm4& profile = app.Form4();
  profile.Edit1->setText(name);
  profile.Edit2->setText(director);
  profile.MaskEdit1->setText(inn);
  profile.Edit3->setText(address);
  profile.sEdit2->setText(shortName);
}

void AppHarness::Save() { QTest::mouseClick(app.Form4().sBitBtn1, Qt::LeftButton); }

void AppHarness::Execute(const std::string& sql) {
  Connection connection;
  connection.Open(folder.DatabasePath(), DatabasePasswordSetting());
  connection.Execute(sql);
}

std::vector<std::vector<std::string>> AppHarness::Select(const std::string& sql) {
  Connection connection;
  connection.Open(folder.DatabasePath(), DatabasePasswordSetting());
  Statement select(connection.Handle(), sql);
  std::vector<std::vector<std::string>> rows;
  while (select.Step()) {
    std::vector<std::string>& row = rows.emplace_back();
    for (int column = 0; column < select.ColumnCount(); ++column) {
      // Marks a NULL so that a test can tell it from an empty text.
      row.push_back(select.ColumnIsNull(column) ? "<null>" : select.ColumnText(column));
    }
  }
  return rows;
}

int AppHarness::Count(const std::string& table) {
  return std::stoi(Select("SELECT count(*) FROM " + table).at(0).at(0));
}

int AppHarness::RunLoopUntilEnded() {
  // A local timer: when the loop ends earlier, it is destroyed on return and cannot end a later
  // loop.
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  limit.start(kLoopLimitMs);
  return QCoreApplication::exec();
}
