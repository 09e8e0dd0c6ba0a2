// Makes db.sqlite from the schema and the reference lists, keyed with the database password.
// Usage: kvotar_make_db <dist folder> <database file>. An existing database file is left as it is.
#include <sqlite3.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "data/connection.h"
#include "data/database_key.h"
#include "data/maker/csv_file.h"
#include "data/statement.h"

namespace fs = std::filesystem;

namespace {
struct ReferenceList {
  const char* file;
  const char* insert;     // the CSV's fields bound in order, after the running number if asked
  bool numbered;          // the row key is 1, 2, … in file order, across the files of a table
  bool optional;          // the file may be missing
  int keyColumnRange[2];  // the first field must be an integer in this range (0, 0: text)
};

// Programmes: type, code, name; specialities: level, code, name; indicators: number, name.
const ReferenceList kReferenceLists[] = {
    {"spo_programmes.csv",
     "INSERT INTO Progr_Podg (ID_Progr_Podg, FK_Tip_Progr, Kod_Progr, Name_Progr) "
     "VALUES (?, ?, ?, ?)",
     true,
     false,
     {1, 2}},
    {"spo_programmes_additions.csv",
     "INSERT INTO Progr_Podg (ID_Progr_Podg, FK_Tip_Progr, Kod_Progr, Name_Progr) "
     "VALUES (?, ?, ?, ?)",
     true,
     true,
     {1, 2}},
    {"vo_specialities.csv",
     "INSERT INTO SpecVPO (FK_Uroven, ID_SpecVPO, Name_specVPO) VALUES (?, ?, ?)",
     false,
     false,
     {1, 4}},
    {"spo_indicators.csv",
     "INSERT INTO Pokazateli (ID_Nomer_Pokazatel, Name_Pokazatel) VALUES (?, ?)",
     false,
     false,
     {0, 0}},
};

void LoadList(sqlite3* db, const fs::path& folder, const ReferenceList& list, int& runningNumber) {
  const fs::path path = folder / list.file;
  if (list.optional && !fs::exists(path)) return;
  Statement insert(db, list.insert);
  for (const auto& record : ReadCsvRecords(path.string())) {
    int index = 1;
    if (list.numbered) insert.BindInt(index++, ++runningNumber);
    for (size_t field = 0; field < record.size(); ++field) {
      if (field == 0 && list.keyColumnRange[1] > 0) {
        const int value = std::stoi(record[field]);
        if (value < list.keyColumnRange[0] || value > list.keyColumnRange[1]) {
          throw std::runtime_error(path.string() + ": " + record[field] + " is out of range");
        }
        insert.BindInt(index++, value);
      } else {
        insert.BindText(index++, record[field]);
      }
    }
    insert.Step();
    insert.Reset();
  }
}

void MakeDatabase(const fs::path& dist, const fs::path& target) {
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(target.string().c_str(), &db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(db, sqlite3_close);
  if (opened != SQLITE_OK) ThrowEngineError(db);
  ApplyDatabaseKey(db, DatabasePasswordSetting());
  ExecuteSql(db, "BEGIN");
  ExecuteSql(db, ReadFileText((dist / "schema.sql").string()));
  int programmeNumber = 0;
  for (const ReferenceList& list : kReferenceLists) {
    LoadList(db, dist / "data", list, programmeNumber);
  }
  ExecuteSql(db, "COMMIT");
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kvotar_make_db <dist folder> <database file>\n";
    return 2;
  }
  const fs::path dist = argv[1];
  const fs::path target = argv[2];
  if (fs::exists(target)) {
    std::cout << target.string() << " exists: left as it is\n";
    return 0;
  }
  // Made under a temporary name and renamed: a failed run leaves no half-made database.
  const fs::path draft = target.string() + ".new";
  try {
    fs::create_directories(target.parent_path());
    fs::remove(draft);
    MakeDatabase(dist, draft);
    fs::rename(draft, target);
  } catch (const std::exception& error) {
    std::error_code ignored;
    fs::remove(draft, ignored);
    std::cerr << "kvotar_make_db: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
