#include "app/app_harness.h"

#include <sqlite3.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/inn_edit.h"
#include "data/connection.h"
#include "data/db_error.h"

namespace {
constexpr int kLoopLimitMs = 5000;
}

AppHarness::AppHarness() = default;

AppHarness::~AppHarness() { qApp->setStyleSheet(QString()); }

void AppHarness::Start() { app.Form1.show(); }

void AppHarness::Continue() { QTest::mouseClick(app.Form1.sButton1, Qt::LeftButton); }

void AppHarness::FillProfile(const QString& name, const QString& director, const QString& inn,
                             const QString& address, const QString& shortName) {
  TForm4& profile = app.Form4;
  profile.Edit1->setText(name);
  profile.Edit2->setText(director);
  profile.MaskEdit1->setText(inn);
  profile.Edit3->setText(address);
  profile.sEdit2->setText(shortName);
}

void AppHarness::Save() { QTest::mouseClick(app.Form4.sBitBtn1, Qt::LeftButton); }

void AppHarness::Execute(const std::string& sql) {
  Connection connection;
  connection.Open(folder.DatabasePath(), DatabasePasswordSetting());
  connection.Execute(sql);
}

std::vector<std::vector<std::string>> AppHarness::Select(const std::string& sql) {
  Connection connection;
  connection.Open(folder.DatabasePath(), DatabasePasswordSetting());
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection.Handle(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw DbError(sqlite3_errmsg(connection.Handle()));
  }
  std::vector<std::vector<std::string>> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::vector<std::string>& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = sqlite3_column_text(statement, column);
      row.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
    }
  }
  sqlite3_finalize(statement);
  return rows;
}

int AppHarness::Count(const std::string& table) {
  return std::stoi(Select("SELECT count(*) FROM " + table).at(0).at(0));
}

int AppHarness::RunLoopUntilEnded() {
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  limit.start(kLoopLimitMs);
  return QCoreApplication::exec();
}
