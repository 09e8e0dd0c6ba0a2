/*
 * Builds and owns the connection, the datasets that use it and the data sources made from them.
 * The query family lists are expanded several times with different macros, so one entry yields a
 * query, its data source, and their places in the name maps. The maps and grid vectors hold plain
 * pointers to members of the same object. Start-up runs Connect first, then OpenTables and
 * OpenQueries, each following a fixed order.
 */
#include "data/tdm.h"

#include <algorithm>

#include "data/db_error.h"
#include "data/query_sql.h"

// Each expansion begins with a comma because it continues the constructor's initialiser list after
// an earlier member. That is also why a lone comma stands after each group of families.
#define KVOTAR_SPO_GRID_QUERY(name, number, type) \
  , name(ADOConnection1, #name, SpoGridSql(number, type))
#define KVOTAR_VO_GRID_QUERY(name, indicator, level) \
  , name(ADOConnection1, #name, VoGridSql(indicator, level))
#define KVOTAR_SPO_SINGLE_VALUE_QUERY(name, number) \
  , name(ADOConnection1, #name, SpoSingleValueSql(number))
// The source takes the query's name with a D in front: QR1_1 gives DQR1_1("DQR1_1", QR1_1).
#define KVOTAR_QUERY_SOURCE(name, ...) , D##name("D" #name, name)
#define KVOTAR_LIST_QUERY(name, ...) &name,

// Members are initialised in the order the class declares them, whatever the order written here.
// The connection must stay declared before the datasets, and the datasets before the sources and
// vectors that refer to them.
TDM::TDM()
    : TOrg(ADOConnection1, "TOrg", "Organisation"),
      TTip_Progr(ADOConnection1, "TTip_Progr", "Tip_Progr"),
      TProgr_Podg(ADOConnection1, "TProgr_Podg", "Progr_Podg"),
      TPokaz(ADOConnection1, "TPokaz", "Pokazateli"),
      TPokaz_Org(ADOConnection1, "TPokaz_Org", "Pokazateli_Org"),
      TDop_Pokaz(ADOConnection1, "TDop_Pokaz", "Dop_Pokaz"),
      TUrov_VPO(ADOConnection1, "TUrov_VPO", "Uroven"),
      TSpec_VPO(ADOConnection1, "TSpec_VPO", "SpecVPO"),
      TPokaz_VPO(ADOConnection1, "TPokaz_VPO", "PokazVPO"),
      TOsnPokaz_VPO(ADOConnection1, "TOsnPokaz_VPO", "OSnPokazVPO")
      // clang-format off
      KVOTAR_SPO_GRID_QUERIES(KVOTAR_SPO_GRID_QUERY)
      KVOTAR_VO_GRID_QUERIES(KVOTAR_VO_GRID_QUERY)
      KVOTAR_SPO_SINGLE_VALUE_QUERIES(KVOTAR_SPO_SINGLE_VALUE_QUERY)
      // clang-format on
      ,
      Q_Spec_sluj(ADOConnection1, "Q_Spec_sluj", SpecSlujSql()),
      QSpec_Spec(ADOConnection1, "QSpec_Spec", SpecSpecSql()),
      QVSpec(ADOConnection1, "QVSpec", VSpecSql()),
      QVigruzka(ADOConnection1, "QVigruzka", VigruzkaSql()),
      QVigDop(ADOConnection1, "QVigDop", VigDopSql()),
      QVigruzkaVPO(ADOConnection1, "QVigruzkaVPO", VigruzkaVpoSql())
      // clang-format off
      KVOTAR_SPO_GRID_QUERIES(KVOTAR_QUERY_SOURCE)
      KVOTAR_VO_GRID_QUERIES(KVOTAR_QUERY_SOURCE)
      KVOTAR_SPO_SINGLE_VALUE_QUERIES(KVOTAR_QUERY_SOURCE)
      // clang-format on
      ,
      DTOrg("DTOrg", TOrg),
      DTTip_Progr("DTTip_Progr", TTip_Progr),
      DTProgr_Podg("DTProgr_Podg", TProgr_Podg),
      DTPokaz("DTPokaz", TPokaz),
      DTPokaz_Org("DTPokaz_Org", TPokaz_Org),
      DTDop_Pokaz("DTDop_Pokaz", TDop_Pokaz),
      DTUrov_VPO("DTUrov_VPO", TUrov_VPO),
      DTSpec_VPO("DTSpec_VPO", TSpec_VPO),
      DTPokaz_VPO("DTPokaz_VPO", TPokaz_VPO),
      DTOsnPokaz_VPO("DTOsnPokaz_VPO", TOsnPokaz_VPO),
      DQ_Spec_sluj("DQ_Spec_sluj", Q_Spec_sluj),
      DQSpec_Spec("DQSpec_Spec", QSpec_Spec),
      DQVSpec("DQVSpec", QVSpec),
      DQVigruzka("DQVigruzka", QVigruzka),
      DQVigDop("DQVigDop", QVigDop),
      spoGrid_{KVOTAR_SPO_GRID_QUERIES(KVOTAR_LIST_QUERY)},
      voGrid_{KVOTAR_VO_GRID_QUERIES(KVOTAR_LIST_QUERY)} {
  // Registers under the name each object reports, so look-ups match the strings passed above. A
  // second object with the same name would silently replace the first in the map.
  for (Dataset* dataset : std::initializer_list<Dataset*>{
           &TOrg, &TTip_Progr, &TProgr_Podg, &TPokaz, &TPokaz_Org, &TDop_Pokaz, &TUrov_VPO,
           &TSpec_VPO, &TPokaz_VPO, &TOsnPokaz_VPO, &Q_Spec_sluj, &QSpec_Spec, &QVSpec, &QVigruzka,
           &QVigDop, &QVigruzkaVPO}) {
    datasets_[dataset->Name()] = dataset;
  }
  for (Query* grid : spoGrid_) datasets_[grid->Name()] = grid;
  for (Query* grid : voGrid_) datasets_[grid->Name()] = grid;
// The single-value queries have no vector to loop over, so the family list is expanded once more.
#define KVOTAR_REGISTER_QUERY(name, ...) datasets_[name.Name()] = &name;
  KVOTAR_SPO_SINGLE_VALUE_QUERIES(KVOTAR_REGISTER_QUERY)
#undef KVOTAR_REGISTER_QUERY
#define KVOTAR_REGISTER_SOURCE(name, ...) sources_[D##name.Name()] = &D##name;
  KVOTAR_SPO_GRID_QUERIES(KVOTAR_REGISTER_SOURCE)
  KVOTAR_VO_GRID_QUERIES(KVOTAR_REGISTER_SOURCE)
  KVOTAR_SPO_SINGLE_VALUE_QUERIES(KVOTAR_REGISTER_SOURCE)
#undef KVOTAR_REGISTER_SOURCE
  for (DataSource* source : std::initializer_list<DataSource*>{
           &DTOrg, &DTTip_Progr, &DTProgr_Podg, &DTPokaz, &DTPokaz_Org, &DTDop_Pokaz, &DTUrov_VPO,
           &DTSpec_VPO, &DTPokaz_VPO, &DTOsnPokaz_VPO, &DQ_Spec_sluj, &DQSpec_Spec, &DQVSpec,
           &DQVigruzka, &DQVigDop}) {
    sources_[source->Name()] = source;
  }
}

#undef KVOTAR_SPO_GRID_QUERY
#undef KVOTAR_VO_GRID_QUERY
#undef KVOTAR_SPO_SINGLE_VALUE_QUERY
#undef KVOTAR_QUERY_SOURCE
#undef KVOTAR_LIST_QUERY

Dataset& TDM::dataset(const std::string& name) {
  const auto found = datasets_.find(name);
  if (found == datasets_.end()) throw DbError("The data module has no dataset " + name);
  return *found->second;
}

Query& TDM::query(const std::string& name) {
  // A name that is not registered already throws inside dataset(); the check below catches a name
  // that belongs to a table.
  auto* found = dynamic_cast<Query*>(&dataset(name));
  if (!found) throw DbError("The data module has no query " + name);
  return *found;
}

DataSource& TDM::dataSource(const std::string& name) {
  const auto found = sources_.find(name);
  if (found == sources_.end()) throw DbError("The data module has no data source " + name);
  return *found->second;
}

// Connect and OpenTables share this list, which puts TTip_Progr ahead of TOrg, unlike the
// declaration order.
std::vector<TableDataset*> TDM::StartupTables() {
  return {&TTip_Progr, &TOrg,      &TProgr_Podg, &TPokaz,     &TPokaz_Org,
          &TDop_Pokaz, &TUrov_VPO, &TSpec_VPO,   &TPokaz_VPO, &TOsnPokaz_VPO};
}

void TDM::Connect(const std::string& path, const std::string& password) {
  std::vector<std::string> tables;
  // Only the names are gathered here; the datasets stay closed until OpenTables.
  for (TableDataset* table : StartupTables()) tables.push_back(table->TableName());
  ADOConnection1.Open(path, password, tables);
}

void TDM::OpenTables() {
  for (TableDataset* table : StartupTables()) table->Open();
}

namespace {
// Appends the members of `family` from `first` to `last`, both included, in declaration order.
void AppendSpan(std::vector<Query*>& order, const std::vector<Query*>& family, const Query& first,
                const Query& last) {
  const auto from = std::find(family.begin(), family.end(), &first);
  // Searching from the first member onwards means a span given in reverse fails too. If the first
  // is absent, both searches end at end() and the check below throws before order is touched.
  const auto to = std::find(from, family.end(), &last);
  if (to == family.end())
    throw DbError("The data module has no span " + first.Name() + " to " + last.Name());
  order.insert(order.end(), from, to + 1);
}
}  // namespace

std::vector<Query*> TDM::StartupQueries() {
  // СПО grids 1 to 41, the section 10 and 11 queries, then the grids of 6.2.
  std::vector<Query*> order;
  // A span takes in whatever the family list declares between its ends, so adding or moving an
  // entry there changes what is opened at start-up, and when.
  AppendSpan(order, spoGrid_, QR1_1, QR9_2_2);
  for (Query* query : {&QR10_1, &QR10_2, &QR11_1_1, &QR11_1_2, &QR11_2, &QR11_3_1, &QR11_3_2}) {
    order.push_back(query);
  }
  AppendSpan(order, spoGrid_, QR6_2_1_1, QR6_2_2_2);
  order.push_back(&Q_Spec_sluj);
  order.push_back(&QSpec_Spec);
  // ВО grids: indicators 2.1 to 3.9, then 9.1 and 9.2, then 4 and 5.
  AppendSpan(order, voGrid_, QV_2_1_1, QV_3_9_4);
  AppendSpan(order, voGrid_, QV_9_1_1, QV_9_2_4);
  AppendSpan(order, voGrid_, QV_4_1, QV_5_4);
  order.push_back(&QVSpec);
  // QVigruzka and QVigDop are not in this list, so OpenQueries leaves them closed.
  order.push_back(&QVigruzkaVPO);
  return order;
}

void TDM::OpenQueries() {
  // An exception from Open ends the loop; the queries opened before it are not closed here.
  for (Query* query : StartupQueries()) query->Open();
}

void TDM::ReopenActive() {
  // Runs in name order, since the map is sorted, not in start-up order; closed datasets stay
  // closed.
  for (auto& [name, dataset] : datasets_) {
    if (dataset->Active()) dataset->Reopen();
  }
}
