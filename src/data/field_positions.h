#pragma once

// Positions of the fields the program reads by position. The queries' SELECT lists in
// query_sql.cpp fix them, the tables' column order in dist/schema.sql; field_positions_test checks
// each against the field's name.

// Both grid families (QR1_1 …, QV_2_1_1 …) select the row's key first and its value eighth.
namespace GridField {
inline constexpr int kKey = 0;  // ID_Pokazatel, ID_Pokazat
inline constexpr int kZnachenie = 7;
}  // namespace GridField

namespace SpoGridField {
inline constexpr int kFkSpec = 3;
inline constexpr int kKodProgr = 4;
inline constexpr int kNameProgr = 5;
}  // namespace SpoGridField

namespace VoGridField {
inline constexpr int kFkSpec = 2;
inline constexpr int kNameSpecVpo = 5;
}  // namespace VoGridField

// TOrg, the table Organisation.
namespace OrganisationField {
inline constexpr int kNameOrg = 0;
inline constexpr int kAdress = 1;
inline constexpr int kDirector = 2;
inline constexpr int kInn = 3;
inline constexpr int kSokr = 4;
}  // namespace OrganisationField

// TPokaz_VPO, the table PokazVPO: its 26 value columns follow the key and FK_Org.
namespace PokazVpoField {
inline constexpr int kFirstValue = 2;  // "1_1"
}  // namespace PokazVpoField

// Both indicator export queries (QVigruzka, QVigruzkaVPO) select the organisation first.
namespace ExportField {
inline constexpr int kNameOrg = 0;
inline constexpr int kAdress = 1;
inline constexpr int kDirector = 2;
inline constexpr int kInn = 3;
}  // namespace ExportField

namespace VigruzkaField {
inline constexpr int kFkNomerPokazat = 4;
inline constexpr int kKodProgr = 6;
inline constexpr int kFkTipSpec = 8;
inline constexpr int kZnachenie = 9;
}  // namespace VigruzkaField

namespace VigDopField {
inline constexpr int kFkOrg = 0;
inline constexpr int kFkNomerPokazat = 1;
inline constexpr int kZnachenie = 2;
}  // namespace VigDopField

namespace VigruzkaVpoField {
inline constexpr int kFkNomerPokazatel = 4;
inline constexpr int kFkSpec = 5;
inline constexpr int kFkUroven = 6;
inline constexpr int kZnachenie = 7;
}  // namespace VigruzkaVpoField
