#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/connection.h"
#include "data/data_source.h"
#include "data/dataset.h"
#include "data/query_families.h"

// The data module: the connection, the ten table datasets, the 118 named queries and their
// data sources, all addressable by name (DM.QR1_1, DM.query("QR1_1"), DM.DTPokaz_VPO).
class TDM {
 public:
  TDM();
  TDM(const TDM&) = delete;
  TDM& operator=(const TDM&) = delete;

  Connection ADOConnection1;

  TableDataset TOrg, TTip_Progr, TProgr_Podg, TPokaz, TPokaz_Org, TDop_Pokaz, TUrov_VPO, TSpec_VPO,
      TPokaz_VPO, TOsnPokaz_VPO;

#define KVOTAR_DECLARE_QUERY(name, ...) Query name;
  KVOTAR_SPO_GRID_QUERIES(KVOTAR_DECLARE_QUERY)
  KVOTAR_VO_GRID_QUERIES(KVOTAR_DECLARE_QUERY)
  KVOTAR_SPO_SINGLE_VALUE_QUERIES(KVOTAR_DECLARE_QUERY)
#undef KVOTAR_DECLARE_QUERY
  Query Q_Spec_sluj, QSpec_Spec, QVSpec, QVigruzka, QVigDop, QVigruzkaVPO;

#define KVOTAR_DECLARE_SOURCE(name, ...) DataSource D##name;
  KVOTAR_SPO_GRID_QUERIES(KVOTAR_DECLARE_SOURCE)
  KVOTAR_VO_GRID_QUERIES(KVOTAR_DECLARE_SOURCE)
  KVOTAR_SPO_SINGLE_VALUE_QUERIES(KVOTAR_DECLARE_SOURCE)
#undef KVOTAR_DECLARE_SOURCE
  DataSource DTOrg, DTTip_Progr, DTProgr_Podg, DTPokaz, DTPokaz_Org, DTDop_Pokaz, DTUrov_VPO,
      DTSpec_VPO, DTPokaz_VPO, DTOsnPokaz_VPO;
  DataSource DQ_Spec_sluj, DQSpec_Spec, DQVSpec, DQVigruzka, DQVigDop;

  // Look-ups by component name; throw DbError for an unknown name.
  Dataset& dataset(const std::string& name);
  Query& query(const std::string& name);
  DataSource& dataSource(const std::string& name);

  // The 49 СПО grid queries in selector order (selector k is element k-1).
  const std::vector<Query*>& SpoGridQueries() const { return spoGrid_; }
  // The 60 ВО grid queries in declaration order.
  const std::vector<Query*>& VoGridQueries() const { return voGrid_; }

  // Start-up: connect to `path` with `password`, then open the ten tables and 116 queries
  // in start-up order. Throws DbError at the failing step; the steps after it do not run.
  void Connect(const std::string& path, const std::string& password);
  void OpenTables();
  void OpenQueries();
  // Re-opens every open dataset: what another connection wrote shows from then on.
  void ReopenActive();

 private:
  std::vector<Query*> StartupQueries();
  std::vector<TableDataset*> StartupTables();

  std::vector<Query*> spoGrid_, voGrid_;
  std::map<std::string, Dataset*> datasets_;
  std::map<std::string, DataSource*> sources_;
};
