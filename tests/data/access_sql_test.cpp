/*
 * Passes a table of Access SQL texts through TranslateAccessSql and compares the results with the
 * expected SQLite texts.
 */
#include <gtest/gtest.h>

#include "data/dataset.h"

namespace {
struct Translation {
  const char* access;
  const char* sqlite;
};

// Changing the outer quotes changes the escaping: an apostrophe inside is doubled, and a doubled
// double quote shrinks to one. Text already in single quotes keeps its double quotes.
const Translation kTranslations[] = {
    {R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)="2.1") AND ((Pokazateli_Org.FK_Tip_Spec)=1));)",
     R"(WHERE (((Pokazateli_Org.FK_Nomer_Pokazat)='2.1') AND ((Pokazateli_Org.FK_Tip_Spec)=1));)"},
    {"SELECT a FROM t", "SELECT a FROM t"},
    {R"(x="it's")", R"(x='it''s')"},
    {R"(x="say ""hi""")", R"(x='say "hi"')"},
    {R"(x='a"b' AND y="c")", R"(x='a"b' AND y='c')"},
    {R"(x="")", R"(x='')"},
    {"WHERE (((Progr_Podg.FK_Tip_Progr)=\n2\n));", "WHERE (((Progr_Podg.FK_Tip_Progr)=\n2\n));"},
};

TEST(TranslateAccessSql, TurnsDoubleQuotedLiteralsIntoSingleQuotedAndKeepsTheRest) {
  for (const Translation& case_ : kTranslations) {
    EXPECT_EQ(TranslateAccessSql(case_.access), case_.sqlite) << case_.access;
  }
}
}  // namespace
