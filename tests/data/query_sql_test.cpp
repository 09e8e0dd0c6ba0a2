#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/db_error.h"
#include "data/tdm.h"

// The SQL of every named query as the data module must declare it, in the Access dialect.
namespace {
using Lines = std::vector<std::string>;

const Lines kSpoGridHead = {
    R"sql(SELECT Pokazateli_Org.ID_Pokazatel, Pokazateli_Org.FK_Org, Pokazateli_Org.FK_Nomer_Pokazat, Pokazateli_Org.FK_Spec, Progr_Podg.Kod_Progr, Progr_Podg.Name_Progr, Pokazateli_Org.FK_Tip_Spec, Pokazateli_Org.Znachenie, Pokazateli_Org.God_Ycheta)sql",
    R"sql(FROM Tip_Progr INNER JOIN (Progr_Podg INNER JOIN Pokazateli_Org ON Progr_Podg.ID_Progr_Podg = Pokazateli_Org.FK_Spec) ON Tip_Progr.ID_Tip_Progr = Progr_Podg.FK_Tip_Progr)sql"};
const Lines kVoGridHead = {
    R"sql(SELECT OSnPokazVPO.ID_Pokazat, OSnPokazVPO.FK_Org, OSnPokazVPO.FK_Spec, Uroven.ID_Uroven, OSnPokazVPO.FK_Nomer_Pokazatel, SpecVPO.Name_specVPO, Uroven.Name_Uroven, OSnPokazVPO.Znachenie)sql",
    R"sql(FROM Uroven INNER JOIN (SpecVPO INNER JOIN OSnPokazVPO ON SpecVPO.ID_SpecVPO = OSnPokazVPO.FK_Spec) ON Uroven.ID_Uroven = SpecVPO.FK_Uroven)sql"};

struct GridThirdLine {
  const char* query;
  const char* line;
};

// Third lines of the 49 СПО and 60 ВО grid queries, in declaration order.
const GridThirdLine kGridThirdLines[] = {
    {"QR1_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="1") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR1_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="1") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR2_1_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="2.1") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR2_1_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="2.1") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR2_2_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="2.2") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR2_2_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="2.2") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR2_3_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="2.3") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR2_3_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="2.3") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR3_1_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="3.1") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR3_1_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="3.1") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR3_2_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="3.2") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR3_2_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="3.2") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR3_3_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="3.3") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR3_3_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="3.3") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR3_4_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="3.4") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR3_4_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="3.4") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR3_5_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="3.5") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR3_5_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="3.5") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR3_6_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="3.6") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR3_6_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="3.6") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR3_7_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="3.7") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR3_7_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="3.7") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR4_1_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="4.1") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR4_1_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="4.1") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR4_2_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="4.2") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR4_2_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="4.2") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR5_1_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="5.1") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR5_1_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="5.1") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR5_2_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="5.2") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR5_2_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="5.2") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR6_1_1_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="6.1.1") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR6_1_1_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="6.1.1") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR6_1_2_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="6.1.2") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR6_1_2_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="6.1.2") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR7_1_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="7") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR8_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="8") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR8_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="8") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR9_1_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="9.1") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR9_1_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="9.1") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR9_2_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="9.2") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR9_2_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="9.2") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR11_1_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="11.1") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR11_1_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="11.1") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR11_3_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="11.3") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR11_3_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="11.3") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR6_2_1_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="6.2.1") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR6_2_1_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="6.2.1") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QR6_2_2_1",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="6.2.2") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"QR6_2_2_2",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="6.2.2") AND ((Pokazateli_Org.FK_Tip_Spec)=2));)"},
    {"QV_2_1_1",
     R"(WHERE (((Uroven.ID_Uroven)=1) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="2.1.1"));)"},
    {"QV_2_1_2",
     R"(WHERE (((Uroven.ID_Uroven)=2) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="2.1.2"));)"},
    {"QV_2_1_3",
     R"(WHERE (((Uroven.ID_Uroven)=3) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="2.1.3"));)"},
    {"QV_2_1_4",
     R"(WHERE (((Uroven.ID_Uroven)=4) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="2.1.4"));)"},
    {"QV_2_2_1",
     R"(WHERE (((Uroven.ID_Uroven)=1) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="2.2.1"));)"},
    {"QV_2_2_2",
     R"(WHERE (((Uroven.ID_Uroven)=2) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="2.2.2"));)"},
    {"QV_2_2_3",
     R"(WHERE (((Uroven.ID_Uroven)=3) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="2.2.3"));)"},
    {"QV_2_2_4",
     R"(WHERE (((Uroven.ID_Uroven)=4) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="2.2.4"));)"},
    {"QV_3_1_1",
     R"(WHERE (((Uroven.ID_Uroven)=1) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.1.1"));)"},
    {"QV_3_1_2",
     R"(WHERE (((Uroven.ID_Uroven)=2) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.1.2"));)"},
    {"QV_3_1_3",
     R"(WHERE (((Uroven.ID_Uroven)=3) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.1.3"));)"},
    {"QV_3_1_4",
     R"(WHERE (((Uroven.ID_Uroven)=4) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.1.4"));)"},
    {"QV_3_2_1",
     R"(WHERE (((Uroven.ID_Uroven)=1) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.2.1"));)"},
    {"QV_3_2_2",
     R"(WHERE (((Uroven.ID_Uroven)=2) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.2.2"));)"},
    {"QV_3_2_3",
     R"(WHERE (((Uroven.ID_Uroven)=3) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.2.3"));)"},
    {"QV_3_2_4",
     R"(WHERE (((Uroven.ID_Uroven)=4) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.2.4"));)"},
    {"QV_3_3_1",
     R"(WHERE (((Uroven.ID_Uroven)=1) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.3.1"));)"},
    {"QV_3_3_2",
     R"(WHERE (((Uroven.ID_Uroven)=2) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.3.2"));)"},
    {"QV_3_3_3",
     R"(WHERE (((Uroven.ID_Uroven)=3) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.3.3"));)"},
    {"QV_3_3_4",
     R"(WHERE (((Uroven.ID_Uroven)=4) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.3.4"));)"},
    {"QV_3_4_1",
     R"(WHERE (((Uroven.ID_Uroven)=1) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.4.1"));)"},
    {"QV_3_4_2",
     R"(WHERE (((Uroven.ID_Uroven)=2) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.4.2"));)"},
    {"QV_3_4_3",
     R"(WHERE (((Uroven.ID_Uroven)=3) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.4.3"));)"},
    {"QV_3_4_4",
     R"(WHERE (((Uroven.ID_Uroven)=4) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.4.4"));)"},
    {"QV_3_5_1",
     R"(WHERE (((Uroven.ID_Uroven)=1) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.5.1"));)"},
    {"QV_3_5_2",
     R"(WHERE (((Uroven.ID_Uroven)=2) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.5.2"));)"},
    {"QV_3_5_3",
     R"(WHERE (((Uroven.ID_Uroven)=3) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.5.3"));)"},
    {"QV_3_5_4",
     R"(WHERE (((Uroven.ID_Uroven)=4) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.5.4"));)"},
    {"QV_3_6_1",
     R"(WHERE (((Uroven.ID_Uroven)=1) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.6.1"));)"},
    {"QV_3_6_2",
     R"(WHERE (((Uroven.ID_Uroven)=2) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.6.2"));)"},
    {"QV_3_6_3",
     R"(WHERE (((Uroven.ID_Uroven)=3) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.6.3"));)"},
    {"QV_3_6_4",
     R"(WHERE (((Uroven.ID_Uroven)=4) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.6.4"));)"},
    {"QV_3_7_1",
     R"(WHERE (((Uroven.ID_Uroven)=1) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.7.1"));)"},
    {"QV_3_7_2",
     R"(WHERE (((Uroven.ID_Uroven)=2) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.7.2"));)"},
    {"QV_3_7_3",
     R"(WHERE (((Uroven.ID_Uroven)=3) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.7.3"));)"},
    {"QV_3_7_4",
     R"(WHERE (((Uroven.ID_Uroven)=4) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.7.4"));)"},
    {"QV_3_8_1",
     R"(WHERE (((Uroven.ID_Uroven)=1) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.8.1"));)"},
    {"QV_3_8_2",
     R"(WHERE (((Uroven.ID_Uroven)=2) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.8.2"));)"},
    {"QV_3_8_3",
     R"(WHERE (((Uroven.ID_Uroven)=3) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.8.3"));)"},
    {"QV_3_8_4",
     R"(WHERE (((Uroven.ID_Uroven)=4) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.8.4"));)"},
    {"QV_3_9_1",
     R"(WHERE (((Uroven.ID_Uroven)=1) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.9.1"));)"},
    {"QV_3_9_2",
     R"(WHERE (((Uroven.ID_Uroven)=2) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.9.2"));)"},
    {"QV_3_9_3",
     R"(WHERE (((Uroven.ID_Uroven)=3) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.9.3"));)"},
    {"QV_3_9_4",
     R"(WHERE (((Uroven.ID_Uroven)=4) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="3.9.4"));)"},
    {"QV_4_1", R"(WHERE (((Uroven.ID_Uroven)=1) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="4.1"));)"},
    {"QV_4_2", R"(WHERE (((Uroven.ID_Uroven)=2) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="4.2"));)"},
    {"QV_4_3", R"(WHERE (((Uroven.ID_Uroven)=3) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="4.3"));)"},
    {"QV_4_4", R"(WHERE (((Uroven.ID_Uroven)=4) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="4.4"));)"},
    {"QV_5_1", R"(WHERE (((Uroven.ID_Uroven)=1) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="5.1"));)"},
    {"QV_5_2", R"(WHERE (((Uroven.ID_Uroven)=2) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="5.2"));)"},
    {"QV_5_3", R"(WHERE (((Uroven.ID_Uroven)=3) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="5.3"));)"},
    {"QV_5_4", R"(WHERE (((Uroven.ID_Uroven)=4) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="5.4"));)"},
    {"QV_9_1_1",
     R"(WHERE (((Uroven.ID_Uroven)=1) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="9.1.1"));)"},
    {"QV_9_1_2",
     R"(WHERE (((Uroven.ID_Uroven)=2) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="9.1.2"));)"},
    {"QV_9_1_3",
     R"(WHERE (((Uroven.ID_Uroven)=3) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="9.1.3"));)"},
    {"QV_9_1_4",
     R"(WHERE (((Uroven.ID_Uroven)=4) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="9.1.4"));)"},
    {"QV_9_2_1",
     R"(WHERE (((Uroven.ID_Uroven)=1) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="9.2.1"));)"},
    {"QV_9_2_2",
     R"(WHERE (((Uroven.ID_Uroven)=2) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="9.2.2"));)"},
    {"QV_9_2_3",
     R"(WHERE (((Uroven.ID_Uroven)=3) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="9.2.3"));)"},
    {"QV_9_2_4",
     R"(WHERE (((Uroven.ID_Uroven)=4) AND ((OSnPokazVPO.FK_Nomer_Pokazatel)="9.2.4"));)"},
};

struct WholeText {
  const char* query;
  Lines lines;
};

const WholeText kOtherQueries[] = {
    {"QR10_1",
     {R"sql(SELECT Dop_Pokaz.ID_Pokazat, Dop_Pokaz.FK_Org, Dop_Pokaz.FK_Nomer_Pokazat, Dop_Pokaz.Znachenie, Dop_Pokaz.God_Ycheta)sql",
      R"sql(FROM Dop_Pokaz)sql", R"sql(WHERE (((Dop_Pokaz.FK_Nomer_Pokazat)="10.1"));)sql"}},
    {"QR10_2",
     {R"sql(SELECT Dop_Pokaz.ID_Pokazat, Dop_Pokaz.FK_Org, Dop_Pokaz.FK_Nomer_Pokazat, Dop_Pokaz.Znachenie, Dop_Pokaz.God_Ycheta)sql",
      R"sql(FROM Dop_Pokaz)sql", R"sql(WHERE (((Dop_Pokaz.FK_Nomer_Pokazat)="10.2"));)sql"}},
    {"QR11_2",
     {R"sql(SELECT Dop_Pokaz.ID_Pokazat, Dop_Pokaz.FK_Org, Dop_Pokaz.FK_Nomer_Pokazat, Dop_Pokaz.Znachenie, Dop_Pokaz.God_Ycheta)sql",
      R"sql(FROM Dop_Pokaz)sql", R"sql(WHERE (((Dop_Pokaz.FK_Nomer_Pokazat)="11.2"));)sql"}},
    {"Q_Spec_sluj",
     {R"sql(SELECT Progr_Podg.ID_Progr_Podg, Progr_Podg.FK_Tip_Progr, Progr_Podg.Kod_Progr, Progr_Podg.Name_Progr)sql",
      R"sql(FROM Tip_Progr INNER JOIN Progr_Podg ON Tip_Progr.ID_Tip_Progr = Progr_Podg.FK_Tip_Progr)sql",
      R"sql(WHERE (((Progr_Podg.FK_Tip_Progr)=)sql", R"sql(1)sql", R"sql());)sql"}},
    {"QSpec_Spec",
     {R"sql(SELECT Progr_Podg.ID_Progr_Podg, Progr_Podg.FK_Tip_Progr, Progr_Podg.Kod_Progr, Progr_Podg.Name_Progr)sql",
      R"sql(FROM Tip_Progr INNER JOIN Progr_Podg ON Tip_Progr.ID_Tip_Progr = Progr_Podg.FK_Tip_Progr)sql",
      R"sql(WHERE (((Progr_Podg.FK_Tip_Progr)=2));)sql"}},
    {"QVSpec",
     {R"sql(SELECT SpecVPO.ID_SpecVPO, SpecVPO.Name_specVPO, SpecVPO.FK_Uroven)sql",
      R"sql(FROM Uroven INNER JOIN SpecVPO ON Uroven.ID_Uroven = SpecVPO.FK_Uroven)sql",
      R"sql(WHERE (((SpecVPO.FK_Uroven)=)sql", R"sql(1)sql", R"sql());)sql"}},
    {"QVigruzka",
     {R"sql(SELECT Organisation.Name_org, Organisation.Adress, Organisation.Director, Organisation.INN, Pokazateli_Org.FK_Nomer_Pokazat, Pokazateli.Name_Pokazatel, Progr_Podg.Kod_Progr, Progr_Podg.Name_Progr, Pokazateli_Org.FK_Tip_Spec, Pokazateli_Org.Znachenie)sql",
      R"sql(FROM Progr_Podg INNER JOIN (Pokazateli INNER JOIN (Organisation INNER JOIN Pokazateli_Org ON Organisation.INN = Pokazateli_Org.FK_Org) ON Pokazateli.ID_Nomer_Pokazatel = Pokazateli_Org.FK_Nomer_Pokazat) ON Progr_Podg.ID_Progr_Podg = Pokazateli_Org.FK_Spec;)sql"}},
    {"QVigDop",
     {R"sql(SELECT Dop_Pokaz.FK_Org, Dop_Pokaz.FK_Nomer_Pokazat, Dop_Pokaz.Znachenie)sql",
      R"sql(FROM Organisation INNER JOIN Dop_Pokaz ON Organisation.INN = Dop_Pokaz.FK_Org;)sql"}},
    {"QVigruzkaVPO",
     {R"sql(SELECT Organisation.Name_org, Organisation.Adress, Organisation.Director, Organisation.INN, OSnPokazVPO.FK_Nomer_Pokazatel, OSnPokazVPO.FK_Spec, OSnPokazVPO.FK_Uroven, OSnPokazVPO.Znachenie)sql",
      R"sql(FROM Organisation INNER JOIN OSnPokazVPO ON Organisation.INN = OSnPokazVPO.FK_Org;)sql"}},
};

TEST(NamedQuerySql, GridQueriesAreDeclaredInOrderWithTheirLines) {
  TDM DM;
  std::vector<Query*> grids = DM.SpoGridQueries();
  grids.insert(grids.end(), DM.VoGridQueries().begin(), DM.VoGridQueries().end());
  ASSERT_EQ(grids.size(), std::size(kGridThirdLines));
  for (size_t i = 0; i < grids.size(); ++i) {
    const GridThirdLine& expected = kGridThirdLines[i];
    EXPECT_EQ(grids[i]->Name(), expected.query);
    EXPECT_EQ(&DM.query(expected.query), grids[i]);
    const Lines& head = i < DM.SpoGridQueries().size() ? kSpoGridHead : kVoGridHead;
    EXPECT_EQ(grids[i]->SqlLines(), (Lines{head[0], head[1], expected.line})) << expected.query;
  }
}

TEST(NamedQuerySql, OtherQueriesHaveTheirWholeText) {
  TDM DM;
  for (const WholeText& expected : kOtherQueries) {
    EXPECT_EQ(DM.query(expected.query).SqlLines(), expected.lines) << expected.query;
  }
}

TEST(NamedQuerySql, EveryQueryButTheVoExportHasItsDataSource) {
  TDM DM;
  std::vector<std::string> names;
  for (const GridThirdLine& grid : kGridThirdLines) names.push_back(grid.query);
  for (const WholeText& other : kOtherQueries) names.push_back(other.query);
  int sources = 0;
  for (const std::string& name : names) {
    if (name == "QVigruzkaVPO") {
      EXPECT_THROW(DM.dataSource("DQVigruzkaVPO"), DbError);
      continue;
    }
    EXPECT_EQ(&DM.dataSource("D" + name).DataSet(), &DM.query(name)) << name;
    EXPECT_EQ(DM.dataSource("D" + name).Name(), "D" + name);
    ++sources;
  }
  for (const char* table :
       {"TOrg", "TTip_Progr", "TProgr_Podg", "TPokaz", "TPokaz_Org", "TDop_Pokaz", "TUrov_VPO",
        "TSpec_VPO", "TPokaz_VPO", "TOsnPokaz_VPO"}) {
    EXPECT_EQ(&DM.dataSource(std::string("D") + table).DataSet(), &DM.dataset(table));
    ++sources;
  }
  EXPECT_EQ(names.size(), 118u);
  EXPECT_EQ(sources, 127);
}
}  // namespace
