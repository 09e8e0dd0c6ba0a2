// A writer killed at any moment (kill -9) loses none of the writes it had been told were done,
// leaves a sound file, and leaves the first save either whole or absent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/organisation_record.h"
#include "data/connection.h"
#include "data/statement.h"
#include "data/tdm.h"
#include "support/test_program_folder.h"

namespace {
using Report = std::function<void(const std::string&)>;

// A child process running `work`, which reports each finished step as one line.
class Writer {
 public:
  // The process splits here. The child runs `work` and leaves through _exit, so it never returns
  // into the test body and never flushes stdio buffers copied from the parent.
  explicit Writer(const std::function<void(const Report&)>& work) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      // Without its own copy of the read end, the child's writes fail once the parent is gone,
      // instead of filling the pipe and blocking.
      close(ends[0]);
      const Report report = [&](const std::string& line) {
        const std::string text = line + "\n";  // one write below PIPE_BUF: never torn
        if (write(ends[1], text.data(), text.size()) < 0) _exit(1);
      };
      try {
        work(report);
      } catch (...) {
        report("failed");
      }
      _exit(0);
    }
    // The parent must give up its write end: while any copy stays open, fgets would wait after the
    // child's death instead of seeing end of file.
    close(ends[1]);
    reports_ = fdopen(ends[0], "r");
  }
  ~Writer() {
    Kill();
    fclose(reports_);
  }

  // The next report; "" once the child has ended.
  std::string Next() {
    // Holds 255 characters with the newline; a longer report would come back in pieces.
    char line[256];
    if (!fgets(line, sizeof line, reports_)) return {};
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  // Waits for the child to be gone, so nothing writes to the database or the pipe afterwards. The
  // read end stays open, and Next still delivers reports sent before the kill.
  void Kill() {
    // A failed fork leaves -1 here, and kill(-1) would signal every process it is allowed to
    // reach. The 0 set below makes a second call, as from the destructor, do nothing.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  FILE* reports_ = nullptr;
};

// Opens its own connection for each query, so after a kill the rows come from the file as a newly
// started program would find it.
std::vector<std::vector<std::string>> Select(const std::string& path, const std::string& sql) {
  Connection connection;
  connection.Open(path, DatabasePasswordSetting());
  Statement select(connection.Handle(), sql);
  std::vector<std::vector<std::string>> rows;
  while (select.Step()) {
    auto& row = rows.emplace_back();
    for (int column = 0; column < select.ColumnCount(); ++column) {
      row.push_back(select.ColumnText(column));
    }
  }
  return rows;
}

// SQLite answers a single "ok" for a sound file; otherwise the first problem found is returned.
std::string IntegrityOf(const std::string& path) {
  return Select(path, "PRAGMA integrity_check").at(0).at(0);
}

// Inserts a value, reports "<key> v<i>", changes it, reports "<key> u<i>", without end.
void PostValues(const std::string& path, const Report& report) {
  TDM dm;
  dm.Connect(path, DatabasePasswordSetting());
  dm.TPokaz_Org.Open();
  for (long i = 1;; ++i) {
    Dataset& values = dm.TPokaz_Org;
    values.Insert();
    values.SetFieldText("FK_Org", "7701234567");
    values.SetFieldText("FK_Nomer_Pokazat", "1");
    values.SetFieldInt("FK_Spec", 1);
    values.SetFieldText("FK_Tip_Spec", "1");
    values.SetFieldText("Znachenie", "v" + std::to_string(i));
    values.SetFieldText("God_Ycheta", "2018");
    values.Post();
    const std::string key = values.FieldTextByName("ID_Pokazatel");
    // The report must follow Post: it is the promise that the value is stored, and the test holds
    // the database to it.
    report(key + " v" + std::to_string(i));
    values.Edit();
    values.SetFieldText("Znachenie", "u" + std::to_string(i));
    values.Post();
    report(key + " u" + std::to_string(i));
  }
}

TEST(KilledWriter, LosesNoAcknowledgedPost) {
  for (int round = 0; round < 8; ++round) {
    TestProgramFolder folder;
    const std::string path = folder.DatabasePath();
    std::map<std::string, std::string> acknowledged;  // key -> the value last reported
    {
      Writer writer([&](const Report& report) { PostValues(path, report); });
      // Runs from 40 reports to 299. An even count such as 40 ends on a "u" report, an odd one
      // such as 77 on a "v", so both halves of the cycle get interrupted.
      const int before = 40 + 37 * round;
      for (int i = 0; i < before; ++i) {
        const std::string line = writer.Next();
        ASSERT_FALSE(line.empty() || line == "failed") << "round " << round;
        acknowledged[line.substr(0, line.find(' '))] = line.substr(line.find(' ') + 1);
      }
      writer.Kill();
      // Reports still in the pipe were acknowledged too. Reading them before the kill would never
      // end, since the writer does not stop by itself.
      for (std::string line = writer.Next(); !line.empty(); line = writer.Next()) {
        acknowledged[line.substr(0, line.find(' '))] = line.substr(line.find(' ') + 1);
      }
    }
    std::map<std::string, std::string> stored;
    for (const auto& row : Select(path, "SELECT ID_Pokazatel, Znachenie FROM Pokazateli_Org")) {
      stored[row[0]] = row[1];
    }
    EXPECT_EQ(IntegrityOf(path), "ok") << "round " << round;
    for (const auto& [key, value] : acknowledged) {
      ASSERT_EQ(stored.count(key), 1u) << "round " << round << ", row " << key;
      // A change posted but not yet reported may stand as well.
      const std::string changed = "u" + value.substr(1);
      // With "v5" as the last report, "u5" is accepted too: the change landed but its report did
      // not. After "u5" nothing else passes.
      if (stored[key] != changed) {
        EXPECT_EQ(stored[key], value) << "round " << round;
      }
    }
    // Only the insert whose report was cut off can add an unknown row.
    EXPECT_LE(stored.size(), acknowledged.size() + 1) << "round " << round;
  }
}

TEST(KilledWriter, LeavesTheFirstSaveWholeOrAbsent) {
  const OrganisationTexts texts{"ГБПОУ «Вельдорский колледж»", "г. Вельдор, ул. Мира, 1",
                                "Петров П.П.", "7701234567", "ВК"};
  constexpr int kRounds = 24;
  for (int round = 0; round < kRounds; ++round) {
    TestProgramFolder folder;
    const std::string path = folder.DatabasePath();
    {
      Writer writer([&](const Report& report) {
        TDM dm;
        dm.Connect(path, DatabasePasswordSetting());
        dm.OpenTables();
        // Connecting and opening tables is over by now, so the delay below counts from about the
        // start of the save.
        report("ready");
        RecordNewOrganisation(dm, texts);
        report("saved");
        // Keeps the child alive after saving, so the last round also ends by a kill and not by a
        // normal exit.
        pause();
      });
      ASSERT_EQ(writer.Next(), "ready");
      if (round < kRounds - 1) {
        // Delays grow from 0 to 1320 microseconds (60 * 22).
        usleep(static_cast<useconds_t>(60 * round));  // kills spread over the save
      } else {
        ASSERT_EQ(writer.Next(), "saved");  // the last one after it
      }
      writer.Kill();
    }
    const auto counts = Select(path,
                               "SELECT (SELECT count(*) FROM Organisation), (SELECT count(*) FROM "
                               "Dop_Pokaz), (SELECT count(*) FROM PokazVPO)")
                            .at(0);
    EXPECT_EQ(IntegrityOf(path), "ok") << "round " << round;
    const bool absent = counts == std::vector<std::string>{"0", "0", "0"};
    // Anything between the two states, such as 1, 0, 0, means a save was cut in half.
    const bool complete = counts == std::vector<std::string>{"1", "3", "1"};
    EXPECT_TRUE(absent || complete)
        << "round " << round << ": " << counts[0] << " " << counts[1] << " " << counts[2];
    // This round waited for "saved", so an absent organisation would be a lost write.
    if (round == kRounds - 1) {
      EXPECT_TRUE(complete);
    }
  }
}
}  // namespace
