/*
 * Runs a list of scoped row writes against one table and checks what each leaves behind. A case is
 * a lambda that creates a TableWrite, so the guard has been destroyed, normally or by an
 * exception, before the test body looks at the table. The values are compared twice, through the
 * still open cursor and after a reopen, so that a cursor out of step with the database shows up.
 * Two smaller tests cover the parsing of keys and the replacement of one SQL line in an open
 * query.
 */
#include "data/row_writes.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "data/db_error.h"
#include "data_module_fixture.h"

namespace {
using Names = std::vector<std::string>;

// One scoped write to Pokazateli_Org, whose rows hold "a", "b" and "c"; `b` is the key of "b".
struct WriteCase {
  const char* name;
  std::function<void(Dataset& table, const std::string& b)> write;
  bool throws;
  Names stored;  // the values in the database afterwards
};

const WriteCase kWriteCases[] = {
    {"PostedEdit",
     [](Dataset& table, const std::string& b) {
       TableWrite write(table, "ID_Pokazatel=" + b);
       table.Edit();
       table.SetFieldText("Znachenie", "B");
       table.Post();
     },
     false,
     {"a", "B", "c"}},
    {"Delete",
     [](Dataset& table, const std::string& b) {
       TableWrite write(table, "ID_Pokazatel=" + b);
       table.Delete();
     },
     false,
     {"a", "c"}},
    {"NoMatchingRow",
     [](Dataset& table, const std::string&) { TableWrite write(table, "ID_Pokazatel=424242"); },
     true,
     {"a", "b", "c"}},
    {"RefusedPost",
     [](Dataset& table, const std::string& b) {
       // The trigger set up by the test aborts this update, so Post throws while the edit is still
       // pending and the row filter is on.
       TableWrite write(table, "ID_Pokazatel=" + b);
       table.Edit();
       table.SetFieldText("Znachenie", "refused");
       table.Post();
     },
     true,
     {"a", "b", "c"}},
    {"StepFailsWhileNarrowed",
     [](Dataset& table, const std::string& b) {
       TableWrite write(table, "ID_Pokazatel=" + b);
       table.Edit();
       // Leaves the scope by an exception with the edit begun, so the clean-up has to work during
       // stack unwinding.
       throw std::runtime_error("the step failed");
     },
     true,
     {"a", "b", "c"}},
    {"EditLeftPending",
     [](Dataset& table, const std::string& b) {
       // Without Post the scope ends normally, yet "b" stays stored: a pending edit is dropped,
       // not saved.
       TableWrite write(table, "ID_Pokazatel=" + b);
       table.Edit();
       table.SetFieldText("Znachenie", "B");
     },
     false,
     {"a", "b", "c"}},
    {"InsertLeftPending",
     [](Dataset& table, const std::string&) {
       // An insert needs no row to narrow to, so no condition is given. The unposted "d" must
       // vanish too.
       TableWrite write(table);
       table.Insert();
       table.SetFieldText("Znachenie", "d");
     },
     false,
     {"a", "b", "c"}},
};

void PrintTo(const WriteCase& writeCase, std::ostream* out) { *out << writeCase.name; }

class TableWriteTest : public DataModuleTest, public ::testing::WithParamInterface<WriteCase> {};

// Whatever the write did, the table is left unfiltered, browsing, and showing what is stored.
TEST_P(TableWriteTest, LeavesTheTableUnfilteredAndBrowsing) {
  // The trigger refuses just the value 'refused'. Other updates, such as "B" in PostedEdit, pass,
  // so one setup serves the whole list.
  DM.ADOConnection1.Execute(
      "CREATE TRIGGER refuse BEFORE UPDATE ON Pokazateli_Org WHEN NEW.Znachenie = 'refused' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  AddSpoValue("1", 1, "1", "a");
  const std::string b = AddSpoValue("1", 1, "1", "b");
  AddSpoValue("1", 1, "1", "c");
  Dataset& table = DM.TPokaz_Org;
  // Starts on the first row, so a write has to find "b" through its own condition.
  table.MoveTo(0);

  bool threw = false;
  try {
    GetParam().write(table, b);
  } catch (const std::exception&) {
    threw = true;
  }
  EXPECT_EQ(threw, GetParam().throws);
  EXPECT_FALSE(table.Filtered());
  EXPECT_EQ(table.State(), DatasetState::Browse);
  const int znachenie = table.FieldIndex("Znachenie");
  EXPECT_EQ(Column(table, znachenie), GetParam().stored);  // as the cursor holds them
  table.Reopen();
  EXPECT_EQ(Column(table, znachenie), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Writes, TableWriteTest, ::testing::ValuesIn(kWriteCases),
                         [](const ::testing::TestParamInfo<WriteCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(KeyAsInteger, ReadsAWholeDecimalNumberOnly) {
  EXPECT_EQ(KeyAsInteger("42"), 42);
  EXPECT_EQ(KeyAsInteger("-7"), -7);
  // Nothing at all, trailing letters, a fraction, and twenty digits, which is more than a 64-bit
  // integer holds.
  for (const char* text : {"", "4a", "1.5", "99999999999999999999"}) {
    EXPECT_THROW(KeyAsInteger(text), DbError) << '"' << text << '"';
  }
}

using ReopenWithSqlLineTest = DataModuleTest;

TEST_F(ReopenWithSqlLineTest, ReplacesTheLineOfAnOpenQuery) {
  ASSERT_TRUE(DM.Q_Spec_sluj.Active());
  // The line index counts from zero, as the check of SqlLines()[3] shows.
  ReopenWithSqlLine(DM.Q_Spec_sluj, 3, "2");
  EXPECT_TRUE(DM.Q_Spec_sluj.Active());
  EXPECT_EQ(DM.Q_Spec_sluj.SqlLines()[3], "2");
  EXPECT_EQ(Column(DM.Q_Spec_sluj, 0), Column(DM.QSpec_Spec, 0));
}
}  // namespace
