/*
 * Builds the SQL texts of the queries as lists of lines: the fields, the FROM clause and, where
 * rows are chosen, the WHERE clause. Two of the lookup texts keep their criterion as a line of its
 * own, at index 3, so that Query::SetSqlLine can replace the value alone. The line breaks are
 * therefore part of the contract, not mere layout.
 */
#include "data/query_sql.h"

namespace {
// Adjacent literals join without a separator, so each piece needs its trailing space. No space is
// needed between list elements, because Query::Translate puts a newline there.
const char* const kSpoGridSelect =
    "SELECT Pokazateli_Org.ID_Pokazatel, Pokazateli_Org.FK_Org, Pokazateli_Org.FK_Nomer_Pokazat, "
    "Pokazateli_Org.FK_Spec, Progr_Podg.Kod_Progr, Progr_Podg.Name_Progr, "
    "Pokazateli_Org.FK_Tip_Spec, Pokazateli_Org.Znachenie, Pokazateli_Org.God_Ycheta";
// No field of Tip_Progr is selected; its join only drops rows whose programme has no matching
// type.
const char* const kSpoGridFrom =
    "FROM Tip_Progr INNER JOIN (Progr_Podg INNER JOIN Pokazateli_Org ON Progr_Podg.ID_Progr_Podg "
    "= Pokazateli_Org.FK_Spec) ON Tip_Progr.ID_Tip_Progr = Progr_Podg.FK_Tip_Progr";
const char* const kVoGridSelect =
    "SELECT OSnPokazVPO.ID_Pokazat, OSnPokazVPO.FK_Org, OSnPokazVPO.FK_Spec, Uroven.ID_Uroven, "
    "OSnPokazVPO.FK_Nomer_Pokazatel, SpecVPO.Name_specVPO, Uroven.Name_Uroven, "
    "OSnPokazVPO.Znachenie";
const char* const kVoGridFrom =
    "FROM Uroven INNER JOIN (SpecVPO INNER JOIN OSnPokazVPO ON SpecVPO.ID_SpecVPO = "
    "OSnPokazVPO.FK_Spec) ON Uroven.ID_Uroven = SpecVPO.FK_Uroven";
const char* const kProgrammeSelect =
    "SELECT Progr_Podg.ID_Progr_Podg, Progr_Podg.FK_Tip_Progr, Progr_Podg.Kod_Progr, "
    "Progr_Podg.Name_Progr";
const char* const kProgrammeFrom =
    "FROM Tip_Progr INNER JOIN Progr_Podg ON Tip_Progr.ID_Tip_Progr = Progr_Podg.FK_Tip_Progr";
}  // namespace

// The number is compared as quoted text and the type as a bare integer: ("1.1", 2) asks for
// FK_Nomer_Pokazat="1.1" and FK_Tip_Spec=2.
SqlLines SpoGridSql(const std::string& number, int programmeType) {
  return {kSpoGridSelect, kSpoGridFrom,
          "WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)=\"" + number +
              "\") AND ((Pokazateli_Org.FK_Tip_Spec)=" + std::to_string(programmeType) + "));"};
}

SqlLines VoGridSql(const std::string& indicator, int level) {
  // The level is used twice, as the key of Uroven and as the last part of the indicator number:
  // ("2.1", 3) asks for ID_Uroven=3 and FK_Nomer_Pokazatel="2.1.3".
  const std::string l = std::to_string(level);
  return {kVoGridSelect, kVoGridFrom,
          "WHERE (((Uroven.ID_Uroven)=" + l + ") AND ((OSnPokazVPO.FK_Nomer_Pokazatel)=\"" +
              indicator + "." + l + "\"));"};
}

SqlLines SpoSingleValueSql(const std::string& number) {
  return {
      "SELECT Dop_Pokaz.ID_Pokazat, Dop_Pokaz.FK_Org, Dop_Pokaz.FK_Nomer_Pokazat, "
      "Dop_Pokaz.Znachenie, Dop_Pokaz.God_Ycheta",
      "FROM Dop_Pokaz", "WHERE (((Dop_Pokaz.FK_Nomer_Pokazat)=\"" + number + "\"));"};
}

SqlLines SpecSlujSql() {
  // The "1" is only the starting type; index 3 must stay the bare value, with the brackets closed
  // on the line after it.
  return {kProgrammeSelect, kProgrammeFrom, "WHERE (((Progr_Podg.FK_Tip_Progr)=", "1", "));"};
}

SqlLines SpecSpecSql() {
  // The type is fixed inside the WHERE line, so this text has no index 3 to replace.
  return {kProgrammeSelect, kProgrammeFrom, "WHERE (((Progr_Podg.FK_Tip_Progr)=2));"};
}

SqlLines VSpecSql() {
  return {"SELECT SpecVPO.ID_SpecVPO, SpecVPO.Name_specVPO, SpecVPO.FK_Uroven",
          "FROM Uroven INNER JOIN SpecVPO ON Uroven.ID_Uroven = SpecVPO.FK_Uroven",
          "WHERE (((SpecVPO.FK_Uroven)=", "1", "));"};
}

SqlLines VigruzkaSql() {
  return {
      "SELECT Organisation.Name_org, Organisation.Adress, Organisation.Director, Organisation.INN, "
      "Pokazateli_Org.FK_Nomer_Pokazat, Pokazateli.Name_Pokazatel, Progr_Podg.Kod_Progr, "
      "Progr_Podg.Name_Progr, Pokazateli_Org.FK_Tip_Spec, Pokazateli_Org.Znachenie",
      "FROM Progr_Podg INNER JOIN (Pokazateli INNER JOIN (Organisation INNER JOIN Pokazateli_Org "
      "ON "
      "Organisation.INN = Pokazateli_Org.FK_Org) ON Pokazateli.ID_Nomer_Pokazatel = "
      "Pokazateli_Org.FK_Nomer_Pokazat) ON Progr_Podg.ID_Progr_Podg = Pokazateli_Org.FK_Spec;"};
}

// Organisation supplies no field here; the join leaves out values whose FK_Org matches no INN.
SqlLines VigDopSql() {
  return {"SELECT Dop_Pokaz.FK_Org, Dop_Pokaz.FK_Nomer_Pokazat, Dop_Pokaz.Znachenie",
          "FROM Organisation INNER JOIN Dop_Pokaz ON Organisation.INN = Dop_Pokaz.FK_Org;"};
}

SqlLines VigruzkaVpoSql() {
  return {
      "SELECT Organisation.Name_org, Organisation.Adress, Organisation.Director, Organisation.INN, "
      "OSnPokazVPO.FK_Nomer_Pokazatel, OSnPokazVPO.FK_Spec, OSnPokazVPO.FK_Uroven, "
      "OSnPokazVPO.Znachenie",
      "FROM Organisation INNER JOIN OSnPokazVPO ON Organisation.INN = OSnPokazVPO.FK_Org;"};
}
