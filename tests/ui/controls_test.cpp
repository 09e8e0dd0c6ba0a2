// The data-aware grid, edit and lookup over real datasets.
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include "data/db_error.h"
#include "data/tdm.h"
#include "support/fakes.h"
#include "support/test_program_folder.h"
#include "ui/data_edit.h"
#include "ui/data_grid.h"
#include "ui/lookup_combo.h"

namespace {
// A connected data module with its tables and queries open. The member order matters: members are
// destroyed in reverse, so dm goes first and the folder with its database file last. Controls that
// a test declares after this object are gone before dm is.
struct OpenDatabase {
  OpenDatabase() {
    dm.Connect(folder.DatabasePath(), DatabasePasswordSetting());
    dm.OpenTables();
    dm.OpenQueries();
  }
  TestProgramFolder folder;
  ScriptedMessages messages;
  TDM dm;
};

// The first column is hidden, which gives two ways of counting: the grid model leaves it out, so
// its column 0 is the code, while DataGrid::ColumnText counts it, so the code is column 1 there.
std::vector<GridColumn> ProgrammeColumns() {
  return {{"ID_Progr_Podg", "ID", 50, true},
          {"Kod_Progr", "Код", 90, false},
          {"Name_Progr", "Название", 300, false}};
}

// Lists the programmes of one type, as the value dialogs do.
void ListType(TDM& dm, int type) {
  dm.Q_Spec_sluj.Close();
  dm.Q_Spec_sluj.SetSqlLine(3, std::to_string(type));
  dm.Q_Spec_sluj.Open();
}

// Throws at one kind of event, as the data layer may while a control fills or moves a dataset.
class FailingListener : public DataListener {
 public:
  // Subscribes for its own lifetime, so the braces around it in a test limit the failure to the
  // action inside them. The dataset must outlive the listener, which unsubscribes from it at the
  // end.
  FailingListener(Dataset& dataset, DataEvent failing) : dataset_(dataset), failing_(failing) {
    dataset_.Subscribe(this);
  }
  ~FailingListener() override { dataset_.Unsubscribe(this); }
  void DataChanged(DataEvent event) override {
    if (event == failing_) throw DbError("сбой набора данных");
  }

 private:
  Dataset& dataset_;
  DataEvent failing_;
};

// Returns the key of the first row with this code, or an empty text when the list has none.
std::string KeyOfCode(Dataset& list, const std::string& code) {
  for (int row = 0; row < list.RecordCount(); ++row)
    if (list.RowFieldText(row, list.FieldIndex("Kod_Progr")) == code)
      return list.RowFieldText(row, list.FieldIndex("ID_Progr_Podg"));
  return {};
}
}  // namespace

// Qt Test runs the private slots one after the other as separate tests. Each builds its own
// program folder and data module, so an edit or deletion in one does not reach the next.
class ControlsTest : public QObject {
  Q_OBJECT
 private slots:
  // Bound before the dataset opens, as the forms are at start-up.
  void gridShowsTheRowsOnceOpened() {
    TestProgramFolder folder;
    ScriptedMessages messages;
    TDM dm;
    DataGrid grid(messages, dm.DTProgr_Podg, ProgrammeColumns());
    // The grid is bound to a dataset that is not open yet and must cope with having no rows;
    // opening the tables has to fill it without another call.
    QCOMPARE(grid.model()->rowCount(), 0);
    dm.Connect(folder.DatabasePath(), DatabasePasswordSetting());
    dm.OpenTables();
    QCOMPARE(grid.model()->rowCount(), dm.TProgr_Podg.RecordCount());
    // The hidden key column is no column of the table.
    QCOMPARE(grid.model()->columnCount(), 2);
    QCOMPARE(grid.model()->index(0, 0).data().toString(),
             QString::fromStdString(dm.TProgr_Podg.FieldTextByName("Kod_Progr")));
    QCOMPARE(grid.currentIndex().row(), 0);
    // Model column 1 is the third entry of ProgrammeColumns, the name with its width of 300.
    QCOMPARE(grid.horizontalHeader()->sectionSize(1), 300);
    QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), QString("Код"));
    QVERIFY(!(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable));
  }

  void selectionAndCurrentRowFollowEachOther() {
    OpenDatabase db;
    Dataset& table = db.dm.TProgr_Podg;
    DataGrid grid(db.messages, db.dm.DTProgr_Podg, ProgrammeColumns());

    // First direction: the dataset moves, and the grid's selection and the row marker must follow.
    table.MoveTo(5);
    QCOMPARE(grid.currentIndex().row(), 5);
    QVERIFY(grid.selectionModel()->isRowSelected(5));
    QCOMPARE(grid.model()->headerData(5, Qt::Vertical).toString(), QString("▶"));
    QVERIFY(grid.model()->headerData(0, Qt::Vertical).toString().isEmpty());

    // Second direction: selecting a row in the grid must move the dataset.
    grid.selectRow(7);
    QCOMPARE(table.CurrentIndex(), 7);
    // ColumnText also reaches the hidden key column, under number 0.
    QCOMPARE(grid.ColumnText(1), table.FieldTextByName("Kod_Progr"));
    QCOMPARE(grid.ColumnText(0), table.FieldTextByName("ID_Progr_Podg"));

    // A re-open starts again at the first row, and keeps the columns as the user left them.
    grid.horizontalHeader()->resizeSection(0, 95);
    table.Reopen();
    QCOMPARE(grid.currentIndex().row(), 0);
    QCOMPARE(grid.model()->columnCount(), 2);
    // 95 is the width set just before, not the 90 of the column list, so the re-open must not
    // build the header anew.
    QCOMPARE(grid.horizontalHeader()->sectionSize(0), 95);

    table.Close();
    QCOMPARE(grid.model()->rowCount(), 0);
    // With the dataset closed there is no current row, and the text is empty instead of an error.
    QVERIFY(grid.ColumnText(1).empty());
  }

  void gridFollowsAFilter() {
    OpenDatabase db;
    Dataset& table = db.dm.TProgr_Podg;
    DataGrid grid(db.messages, db.dm.DTProgr_Podg, ProgrammeColumns());
    // The filter is only set here; it takes effect when SetFiltered turns it on.
    table.SetFilter("Kod_Progr=49.02.01");
    table.SetFiltered(true);
    QCOMPARE(grid.model()->rowCount(), 1);
    QCOMPARE(grid.model()->index(0, 0).data().toString(), QString("49.02.01"));
    table.SetFiltered(false);
    QCOMPARE(grid.model()->rowCount(), table.RecordCount());
  }

  // Every change a dataset makes keeps the grid model within the model rules.
  void gridModelKeepsTheModelRules() {
    OpenDatabase db;
    Dataset& table = db.dm.TPokaz_Org;
    DataGrid grid(db.messages, db.dm.DTPokaz_Org,
                  {{"ID_Pokazatel", "ID", 50, true},
                   {"FK_Nomer_Pokazat", "Номер", 50, false},
                   {"Znachenie", "Значение", 90, false}});
    // The tester watches the model from here on and reports a broken rule as a test failure, so it
    // has to exist before the first change below.
    QAbstractItemModelTester tester(grid.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const char* value : {"a", "b", "c"}) {
      table.Insert();
      table.SetFieldText("FK_Nomer_Pokazat", value);
      table.SetFieldText("Znachenie", value);
      table.Post();
    }
    QCOMPARE(grid.model()->rowCount(), 3);
    // Row 1 is the record "b". The grid shows the new value in model column 1, as the ID column is
    // hidden.
    table.MoveTo(1);
    table.Edit();
    table.SetFieldText("Znachenie", "B");
    table.Post();
    QCOMPARE(grid.model()->index(1, 1).data().toString(), QString("B"));
    // A cancelled insert is included because its row comes and goes without being stored.
    table.Insert();
    table.Cancel();
    table.SetFilter("FK_Nomer_Pokazat=c");
    table.SetFiltered(true);
    QCOMPARE(grid.model()->rowCount(), 1);
    table.SetFiltered(false);
    // One of the three records is removed. The count of 2 after closing and opening again shows
    // that it is gone from the database and not just from the grid.
    table.Delete();
    QCOMPARE(grid.model()->rowCount(), 2);
    table.Close();
    QCOMPARE(grid.model()->rowCount(), 0);
    table.Open();
    QCOMPARE(grid.model()->rowCount(), 2);
  }

  void editShowsAndBuffersItsField() {
    OpenDatabase db;
    Dataset& table = db.dm.TProgr_Podg;
    DataEdit edit(db.messages, db.dm.DTProgr_Podg, "Kod_Progr");
    const QString stored = QString::fromStdString(table.FieldTextByName("Kod_Progr"));
    QCOMPARE(edit.text(), stored);

    // Typed where the cursor stands, and the cursor stays after what was typed.
    edit.setCursorPosition(1);
    QTest::keyClicks(&edit, "9");
    QCOMPARE(table.State(), DatasetState::Edit);
    const QString typed = stored.left(1) + "9" + stored.mid(1);
    QCOMPARE(table.FieldTextByName("Kod_Progr"), typed.toStdString());
    QCOMPARE(edit.text(), typed);
    QCOMPARE(edit.cursorPosition(), 2);

    // Re-opening drops the unposted change, so the edit returns to the stored text of the first
    // row.
    table.Reopen();
    QCOMPARE(table.State(), DatasetState::Browse);
    QCOMPARE(edit.text(), stored);
    table.MoveTo(3);
    QCOMPARE(edit.text(),
             QString::fromStdString(table.RowFieldText(3, table.FieldIndex("Kod_Progr"))));

    // With no row there is nothing to show, and typing reaches no buffer.
    table.SetFilter("Kod_Progr=none");
    table.SetFiltered(true);
    QVERIFY(edit.text().isEmpty());
    // The characters stay visible in the edit, but the dataset has no row to change and must not
    // enter the Edit state.
    QTest::keyClicks(&edit, "12");
    QCOMPARE(edit.text(), QString("12"));
    QCOMPARE(table.State(), DatasetState::Browse);
    table.SetFiltered(false);
    QCOMPARE(edit.text(), stored);
  }

  // What the data layer throws while an edit's typing fills the buffer, or while a grid moves
  // the dataset to the selected row, ends in the error box; both controls go on working.
  void dataLayerFailuresInControlsEndInTheErrorBox() {
    OpenDatabase db;
    Dataset& table = db.dm.TProgr_Podg;
    DataEdit edit(db.messages, db.dm.DTProgr_Podg, "Kod_Progr");
    DataGrid grid(db.messages, db.dm.DTProgr_Podg, ProgrammeColumns());
    // True when exactly one message was shown and it was the error thrown by the listener. It
    // clears the list, so the next check starts from nothing.
    const auto shownError = [&db] {
      const bool shown = db.messages.shown.size() == 1 &&
                         db.messages.shown[0].kind == ScriptedMessages::Kind::Error &&
                         db.messages.shown[0].text == "сбой набора данных";
      db.messages.Clear();
      return shown;
    };

    {
      // Typing starts an edit, which reports StateChanged, so the exception is thrown in the
      // middle of handling the key.
      const FailingListener failing(table, DataEvent::StateChanged);
      QTest::keyClicks(&edit, "9");
    }
    QVERIFY(shownError());
    // Ends whatever edit the failed key press left behind, so that the next key has to start one
    // again.
    table.Cancel();
    QTest::keyClicks(&edit, "8");
    QCOMPARE(table.State(), DatasetState::Edit);
    QCOMPARE(table.FieldTextByName("Kod_Progr"), edit.text().toStdString());
    table.Cancel();

    {
      // Selecting a row moves the dataset, so the exception comes back through the grid's
      // selection handling.
      const FailingListener failing(table, DataEvent::Moved);
      grid.selectRow(3);
    }
    QVERIFY(shownError());
    // With the listener gone the same action must work and show no message.
    grid.selectRow(5);
    QCOMPARE(table.CurrentIndex(), 5);
    QVERIFY(db.messages.shown.empty());
  }

  void lookupHoldsItsKeyAcrossReloads() {
    OpenDatabase db;
    ListType(db.dm, 2);
    LookupCombo lookup(db.dm.DQ_Spec_sluj, "ID_Progr_Podg", "Kod_Progr");
    QSignalSpy clicks(&lookup, &LookupCombo::clicked);
    QCOMPARE(lookup.count(), db.dm.Q_Spec_sluj.RecordCount());
    // No key has been set, so the list is filled but nothing is chosen.
    QCOMPARE(lookup.currentIndex(), -1);

    const std::string key = KeyOfCode(db.dm.Q_Spec_sluj, "49.02.01");
    lookup.SetKeyValue(key);
    QCOMPARE(lookup.currentText(), QString("49.02.01"));
    // clicked stands for a choice by the user; setting the key from code must not raise it.
    QCOMPARE(clicks.count(), 0);

    // The list of type 1 does not hold this key, so nothing is shown as chosen, but the key itself
    // must be kept. When type 2 is listed again, the lookup finds its row without being told.
    ListType(db.dm, 1);
    QCOMPARE(lookup.currentIndex(), -1);
    QCOMPARE(lookup.KeyValue(), key);
    ListType(db.dm, 2);
    QCOMPARE(lookup.currentText(), QString("49.02.01"));

    // A key found in no row leaves the lookup without a choice, and this too raises no click.
    lookup.SetKeyValue("999999");
    QCOMPARE(lookup.currentIndex(), -1);
    QCOMPARE(clicks.count(), 0);

    const int other = lookup.findText("49.02.02");
    // Changing the index is not a choice by the user in itself; the activated signal is, and it is
    // sent by hand here because no list is opened.
    lookup.setCurrentIndex(other);
    emit lookup.activated(other);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(lookup.KeyValue(), KeyOfCode(db.dm.Q_Spec_sluj, "49.02.02"));
  }
};

// QTEST_MAIN supplies main and the application object. The include below it is needed because a
// class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
