#pragma once

#include "data/field_positions.h"
#include "spo_report/report_rows.h"

// Value sources of the ВО value rows: the field positions of PokazVPO's 26 value columns.
enum VoValueSource {
  kPokaz1_1 = PokazVpoField::kFirstValue,
  kPokaz1_2,
  kPokaz1_3,
  kPokaz1_4,
  kPokaz2_3,
  kPokaz6_1,
  kPokaz6_2,
  kPokaz6_3,
  kPokaz7_1,
  kPokaz7_2,
  kPokaz7_3,
  kPokaz7_4,
  kPokaz8_1,
  kPokaz8_2,
  kPokaz9_3,
  kPokaz10_1,
  kPokaz10_2,
  kPokaz10_3,
  kPokaz11_1,
  kPokaz11_2,
  kPokaz11_3,
  kPokaz12_1,
  kPokaz12_2,
  kPokaz12_3,
  kPokaz13_1,
  kPokaz13_2,
};

// The 117 fixed rows of the ВО report, each sub-heading with its loop query.
const RowMap& VoRowMap();
