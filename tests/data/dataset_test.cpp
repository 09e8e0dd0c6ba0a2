/*
 * Exercises Dataset through the tables and queries of a data module, with a fresh database for
 * each test. Insert or Edit starts a row buffer, SetFieldText fills it, and Post writes it and
 * returns the set to browsing; queries accept the buffer but refuse to write it. An open set keeps
 * the rows it has read, so the tests call Reopen wherever they want to see what the file really
 * holds. Listeners attached to a data source record the events these calls send to bound controls.
 */
#include "data/dataset.h"

#include <gtest/gtest.h>

#include "data/db_error.h"
#include "data_module_fixture.h"

namespace {
using DatasetTest = DataModuleTest;
using Names = std::vector<std::string>;

TEST_F(DatasetTest, EmptyOrganisationReadsEmptyFields) {
  ASSERT_TRUE(DM.TOrg.Active());
  EXPECT_EQ(DM.TOrg.RecordCount(), 0);
  EXPECT_FALSE(DM.TOrg.HasCurrentRow());
  // An open set without rows answers "" for its five columns; a closed one raises an error
  // instead.
  for (int position = 0; position < 5; ++position) EXPECT_EQ(DM.TOrg.FieldText(position), "");
}

TEST_F(DatasetTest, TablesKeepTheirColumnOrderWithoutTheRowid) {
  EXPECT_EQ(DM.TOrg.FieldNames(), (Names{"Name_org", "Adress", "Director", "INN", "Sokr"}));
  const Names& wide = DM.TPokaz_VPO.FieldNames();
  // 28 columns are the key, FK_Org and the 26 names listed below. The assertion stops the test
  // before a shorter list could be indexed.
  ASSERT_EQ(wide.size(), 28u);
  EXPECT_EQ(wide[1], "FK_Org");
  EXPECT_EQ(Names(wide.begin() + 2, wide.end()),
            (Names{"1_1",  "1_2",  "1_3",  "1_4",  "2_3",  "6_1",  "6_2",  "6_3",  "7_1",
                   "7_2",  "7_3",  "7_4",  "8_1",  "8_2",  "9_3",  "10_1", "10_2", "10_3",
                   "11_1", "11_2", "11_3", "12_1", "12_2", "12_3", "13_1", "13_2"}));
}

TEST_F(DatasetTest, PostedValuesReadBackExactlyAsTyped) {
  // Chosen to expose values pasted into SQL text or converted to numbers: "007" would lose its
  // zeros, and the quotes would end a literal early.
  const char* const kValues[] = {
      "12,5", "0,25", "\"в кавычках\" и 'апострофы'", "'); DROP TABLE Organisation; --", "007", ""};
  for (const char* value : kValues) {
    AddSpoValue("1", 1, "1", value);
    EXPECT_EQ(DM.TPokaz_Org.FieldTextByName("Znachenie"), value);
  }
  // Reading again takes the values from the database, not from the rows the set already holds.
  DM.TPokaz_Org.Reopen();
  EXPECT_EQ(Column(DM.TPokaz_Org, DM.TPokaz_Org.FieldIndex("Znachenie")),
            Names(std::begin(kValues), std::end(kValues)));

  AddTestOrganisation(DM, {"'); DROP TABLE Organisation; --", "", "", "0123456789", ""});
  EXPECT_EQ(DM.TOrg.FieldText(0), "'); DROP TABLE Organisation; --");
  EXPECT_EQ(DM.TOrg.FieldText(3), "0123456789");  // text, leading zero kept
}

TEST_F(DatasetTest, InsertGivesTheCounterItsValueAndKeysAreNeverReused) {
  const std::string first = AddSpoValue("1", 1, "1", "5");
  const std::string second = AddSpoValue("1", 1, "1", "6");
  EXPECT_EQ(std::stoll(second), std::stoll(first) + 1);
  // The row just posted is current, so this deletes the one with the highest key. With keys 1 and
  // 2 the next must be 3; a plain SQLite rowid would hand out 2 again.
  DM.TPokaz_Org.Delete();
  EXPECT_EQ(std::stoll(AddSpoValue("1", 1, "1", "7")), std::stoll(second) + 1);
  // Integers read as decimal text; a type written as text "2" is stored as the number 2.
  AddSpoValue("1", 12, "2", "8");
  EXPECT_EQ(DM.TPokaz_Org.FieldTextByName("FK_Spec"), "12");
  // Of the three rows left, two were written with type "1", so a single match is the row with type
  // "2".
  DM.QR1_2.Reopen();
  EXPECT_EQ(DM.QR1_2.RecordCount(), 1);
}

TEST_F(DatasetTest, ReopenMakesTheFirstRowCurrent) {
  for (const char* value : {"a", "b", "c"}) AddSpoValue("2.1", 1, "1", value);
  DM.QR2_1_1.Reopen();
  DM.QR2_1_1.Next();
  DM.QR2_1_1.Next();
  DM.QR2_1_1.Next();  // past the last row stays there
  // From row 0 the calls go to 1, to 2 and then stay at 2, the row holding "c".
  EXPECT_EQ(DM.QR2_1_1.FieldText(7), "c");
  EXPECT_EQ(DM.QR2_1_1.CurrentIndex(), 2);
  DM.QR2_1_1.Reopen();
  EXPECT_EQ(DM.QR2_1_1.CurrentIndex(), 0);
  EXPECT_EQ(DM.QR2_1_1.FieldText(7), "a");
}

// Another program on the same file removed the row this cursor still shows.
TEST_F(DatasetTest, AnUpdateOrDeleteOfARowAnotherProgramRemovedRaises) {
  AddSpoValue("1", 1, "1", "kept");
  const std::string removed = AddSpoValue("1", 1, "1", "removed");
  TDM other;
  StartDataModule(other, folder.DatabasePath());
  // Row 1 is the second one added; the assertion on its key makes sure the right row is deleted.
  other.TPokaz_Org.MoveTo(1);
  ASSERT_EQ(other.TPokaz_Org.FieldTextByName("ID_Pokazatel"), removed);
  other.TPokaz_Org.Delete();

  Dataset& table = DM.TPokaz_Org;
  ASSERT_EQ(table.FieldTextByName("ID_Pokazatel"), removed);
  // Edit still succeeds, because this cursor holds its own copy of the row. The loss comes to
  // light when Post finds nothing to update.
  table.Edit();
  table.SetFieldText("Znachenie", "changed");
  EXPECT_THROW(table.Post(), DbError);
  EXPECT_THROW(table.Delete(), DbError);
  EXPECT_EQ(table.RecordCount(), 2);  // the cursor keeps what it could not delete
  other.TPokaz_Org.Reopen();
  EXPECT_EQ(Column(other.TPokaz_Org, other.TPokaz_Org.FieldIndex("Znachenie")), Names{"kept"});
}

TEST_F(DatasetTest, EditOrDeleteWithoutACurrentRowFailsAndAddsNothing) {
  // No row has this key, which gives an open table without a current row.
  DM.TPokaz_Org.SetFilter("ID_Pokazatel=424242");
  DM.TPokaz_Org.SetFiltered(true);
  EXPECT_THROW(DM.TPokaz_Org.Edit(), DbError);
  EXPECT_EQ(DM.TPokaz_Org.State(), DatasetState::Browse);
  EXPECT_THROW(DM.TPokaz_Org.SetFieldText("Znachenie", "1"), DbError);
  // The refused Edit left the table browsing, so Post has no buffer to write and returns quietly.
  DM.TPokaz_Org.Post();  // nothing to write
  EXPECT_THROW(DM.TPokaz_Org.Delete(), DbError);
  DM.TPokaz_Org.SetFiltered(false);
  DM.TPokaz_Org.Reopen();
  EXPECT_EQ(DM.TPokaz_Org.RecordCount(), 0);
}

TEST_F(DatasetTest, FilterPicksTextByTextAndIntegersByNumber) {
  for (const char* number : {"10.1", "10.2", "11.2", "10.10"}) AddSingleValue(number, number);
  // The column holds text, so "10.10" does not match 10.1; compared as numbers the two would be
  // equal and the count would be 2.
  DM.TDop_Pokaz.SetFilter("FK_Nomer_Pokazat=10.1");
  DM.TDop_Pokaz.SetFiltered(true);
  EXPECT_EQ(DM.TDop_Pokaz.RecordCount(), 1);
  EXPECT_EQ(DM.TDop_Pokaz.FieldTextByName("FK_Nomer_Pokazat"), "10.1");
  DM.TDop_Pokaz.SetFiltered(false);
  EXPECT_EQ(DM.TDop_Pokaz.RecordCount(), 4);

  AddSpoValue("1", 1, "1", "x");
  const std::string key = AddSpoValue("1", 1, "1", "y");
  AddSpoValue("1", 1, "1", "z");
  DM.TPokaz_Org.SetFilter("ID_Pokazatel=" + key);
  DM.TPokaz_Org.SetFiltered(true);
  ASSERT_EQ(DM.TPokaz_Org.RecordCount(), 1);
  // The row is changed while the filter hides the others; the full list afterwards shows that "x"
  // and "z" were not touched.
  DM.TPokaz_Org.Edit();
  DM.TPokaz_Org.SetFieldText("Znachenie", "changed");
  DM.TPokaz_Org.Post();
  DM.TPokaz_Org.SetFiltered(false);
  DM.TPokaz_Org.Reopen();
  EXPECT_EQ(Column(DM.TPokaz_Org, DM.TPokaz_Org.FieldIndex("Znachenie")),
            (Names{"x", "changed", "z"}));

  // Setting the text does not check it. The unknown column is noticed when the filter is switched
  // on and the rows are read.
  DM.TPokaz_Org.SetFilter("NoSuchColumn=1");
  EXPECT_THROW(DM.TPokaz_Org.SetFiltered(true), DbError);
}

TEST_F(DatasetTest, DeleteRemovesTheCurrentRowAtOnce) {
  AddSpoValue("1", 1, "1", "x");
  const std::string key = AddSpoValue("1", 1, "1", "y");
  AddSpoValue("1", 1, "1", "z");
  DM.TPokaz_Org.SetFilter("ID_Pokazatel=" + key);
  DM.TPokaz_Org.SetFiltered(true);
  DM.TPokaz_Org.Delete();
  // The deleted row leaves the filtered set without a Reopen.
  EXPECT_EQ(DM.TPokaz_Org.RecordCount(), 0);
  DM.TPokaz_Org.SetFiltered(false);
  EXPECT_EQ(DM.TPokaz_Org.RecordCount(), 2);
  // QR1_1 holds rows of its own, so it has to be read again to notice a deletion made through the
  // table.
  DM.QR1_1.Reopen();
  EXPECT_EQ(Column(DM.QR1_1, 7), (Names{"x", "z"}));
}

TEST_F(DatasetTest, AFailingPostLeavesTheEditStateAndWritesNothing) {
  // The triggers make SQLite refuse any row whose Znachenie is 'bad', once for inserts and once
  // for updates. The text given to RAISE comes back as the end of the DbError message.
  DM.ADOConnection1.Execute(
      "CREATE TRIGGER refuse_bad BEFORE INSERT ON Pokazateli_Org WHEN NEW.Znachenie = 'bad' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
      "CREATE TRIGGER refuse_update BEFORE UPDATE ON Pokazateli_Org WHEN NEW.Znachenie = 'bad' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  AddSpoValue("1", 1, "1", "good");
  try {
    AddSpoValue("1", 1, "1", "bad");
    ADD_FAILURE() << "posted";
  } catch (const DbError& error) {
    EXPECT_STREQ(error.what(), "База данных не приняла запись: refused");
  }
  EXPECT_EQ(DM.TPokaz_Org.State(), DatasetState::Browse);
  EXPECT_EQ(DM.TPokaz_Org.RecordCount(), 1);

  // After the refused insert the "good" row is current again, so this edits that one.
  DM.TPokaz_Org.Edit();
  DM.TPokaz_Org.SetFieldText("FK_Spec", "99");
  DM.TPokaz_Org.SetFieldText("Znachenie", "bad");
  EXPECT_THROW(DM.TPokaz_Org.Post(), DbError);
  EXPECT_EQ(DM.TPokaz_Org.State(), DatasetState::Browse);
  // The failed Post dropped the buffer, so the stored value is read here and not "bad".
  EXPECT_EQ(DM.TPokaz_Org.FieldTextByName("Znachenie"), "good");
  DM.TPokaz_Org.Reopen();
  EXPECT_EQ(DM.TPokaz_Org.RecordCount(), 1);
  EXPECT_EQ(DM.TPokaz_Org.FieldTextByName("FK_Spec"), "1");  // the other column unwritten too
  // The connection is usable afterwards: no transaction was left open.
  AddSpoValue("1", 1, "1", "after");
  EXPECT_EQ(DM.TPokaz_Org.RecordCount(), 2);
}

TEST_F(DatasetTest, AQueryEditIsABufferThatAReopenDrops) {
  AddSingleValue("10.1", "0");
  DM.QR10_1.Reopen();
  RecordingListener listener;
  DM.DQR10_1.Subscribe(&listener);
  DM.QR10_1.Edit();
  DM.QR10_1.SetFieldText("Znachenie", "12,5");
  EXPECT_EQ(DM.QR10_1.FieldTextByName("Znachenie"), "12,5");
  // FieldTextByName reads the edit buffer of the current row, while RowFieldText reads the row as
  // it was fetched.
  EXPECT_EQ(DM.QR10_1.RowFieldText(0, 3), "0");  // grids show the stored row
  EXPECT_THROW(DM.QR10_1.Post(), DbError);
  DM.QR10_1.Edit();
  DM.QR10_1.SetFieldText("Znachenie", "7");
  DM.QR10_1.Reopen();
  EXPECT_EQ(DM.QR10_1.State(), DatasetState::Browse);
  EXPECT_EQ(DM.QR10_1.FieldTextByName("Znachenie"), "0");
  EXPECT_THROW(DM.QR10_1.Delete(), DbError);
  // The listener is a local object and the data module outlives it, so it has to be detached
  // before it goes out of scope.
  DM.DQR10_1.Unsubscribe(&listener);
  // In order: Edit, SetFieldText, the refused Post that ends editing, then Edit and SetFieldText
  // again, and the Reopen as Closed and Opened. Reopen sends no StateChanged for the buffer it
  // drops, and the refused Delete sends nothing.
  EXPECT_EQ(listener.events, (std::vector<DataEvent>{
                                 DataEvent::StateChanged, DataEvent::BufferChanged,
                                 DataEvent::StateChanged, DataEvent::StateChanged,
                                 DataEvent::BufferChanged, DataEvent::Closed, DataEvent::Opened}));
}

TEST_F(DatasetTest, BoundControlsHearOfOpenCloseAndMoves) {
  for (const char* value : {"a", "b"}) AddSpoValue("1", 1, "1", value);
  RecordingListener listener;
  DM.DQR1_1.Subscribe(&listener);
  DM.QR1_1.Reopen();
  DM.QR1_1.Next();
  DM.QR1_1.Next();  // already on the last row: no move
  DM.QR1_1.MoveTo(0);
  DM.QR1_1.Close();
  DM.DQR1_1.Unsubscribe(&listener);
  DM.QR1_1.Open();
  // Reopen gives the first two events, then come one Next, the MoveTo and the Close. The last Open
  // follows the unsubscribing and is not recorded.
  EXPECT_EQ(listener.events,
            (std::vector<DataEvent>{DataEvent::Closed, DataEvent::Opened, DataEvent::Moved,
                                    DataEvent::Moved, DataEvent::Closed}));
}

TEST_F(DatasetTest, AClosedDatasetRefusesReadsAndWrites) {
  DM.TOrg.Close();
  // Counting is still allowed on a closed set and gives 0; reading, inserting and moving raise an
  // error.
  EXPECT_EQ(DM.TOrg.RecordCount(), 0);
  EXPECT_THROW(DM.TOrg.FieldText(0), DbError);
  EXPECT_THROW(DM.TOrg.Insert(), DbError);
  EXPECT_THROW(DM.TOrg.First(), DbError);
}

TEST_F(DatasetTest, SqlLinesChangeOnlyWhileClosed) {
  EXPECT_THROW(DM.Q_Spec_sluj.SetSqlLine(3, "2"), DbError);
  DM.Q_Spec_sluj.Close();
  // The query is closed by now, so this refusal concerns the index 5 and not the state.
  EXPECT_THROW(DM.Q_Spec_sluj.SetSqlLine(5, "2"), DbError);
  DM.Q_Spec_sluj.SetSqlLine(3, "2");
  EXPECT_EQ(DM.Q_Spec_sluj.SqlLines()[3], "2");
}
}  // namespace
