/*
 * Generates records through the data module's table, as dataset edits rather than bulk SQL, then
 * re-opens what shows them. The organisation table must be open on the record whose INN the rows
 * are to carry. A count of 0 adds nothing but still re-opens the queries.
 */
#include "generated_records.h"

#include <map>
#include <string>
#include <vector>

#include "data/tdm.h"

namespace {
struct GridQuery {
  const char* number;
  int type;
};

// Expanded from the list that defines the grid queries, so the two cannot drift apart.
constexpr GridQuery kGridQueries[] = {
#define KVOTAR_GRID_QUERY(name, number, type) {number, type},
    KVOTAR_SPO_GRID_QUERIES(KVOTAR_GRID_QUERY)
#undef KVOTAR_GRID_QUERY
};

// Programme keys by programme type.
std::map<int, std::vector<long long>> ProgrammesByType(TDM& dm) {
  std::map<int, std::vector<long long>> programmes;
  TableDataset& table = dm.TProgr_Podg;
  const int id = table.FieldIndex("ID_Progr_Podg"), type = table.FieldIndex("FK_Tip_Progr");
  for (int row = 0; row < table.RecordCount(); ++row)
    programmes[std::stoi(table.RowFieldText(row, type))].push_back(
        std::stoll(table.RowFieldText(row, id)));
  return programmes;
}
}  // namespace

void AddGeneratedRecords(TDM& dm, int count) {
  const std::map<int, std::vector<long long>> programmes = ProgrammesByType(dm);
  const std::string inn = dm.TOrg.FieldTextByName("INN");
  TransactionScope transaction(dm.ADOConnection1);
  for (int i = 0; i < count; ++i) {
    const GridQuery& query = kGridQueries[i % std::size(kGridQueries)];
    // Throws when no programme has the query's type.
    const std::vector<long long>& ofType = programmes.at(query.type);
    dm.TPokaz_Org.Insert();
    dm.TPokaz_Org.SetFieldText("FK_Org", inn);
    dm.TPokaz_Org.SetFieldText("FK_Nomer_Pokazat", query.number);
    // The programme advances once per full round of queries: with 49 of them, i = 100 takes query
    // 2 and programme index 100 / 49 = 2.
    dm.TPokaz_Org.SetFieldInt("FK_Spec", ofType[(i / std::size(kGridQueries)) % ofType.size()]);
    dm.TPokaz_Org.SetFieldInt("FK_Tip_Spec", query.type);
    // Values have a decimal comma: i = 1003 gives "6,3".
    dm.TPokaz_Org.SetFieldText("Znachenie", std::to_string(i % 997) + "," + std::to_string(i % 10));
    dm.TPokaz_Org.SetFieldText("God_Ycheta", "2018");
    dm.TPokaz_Org.Post();
  }
  transaction.Commit();
  dm.TPokaz_Org.Reopen();
  for (Query* query : dm.SpoGridQueries()) query->Reopen();
}
