// A process of its own: taking the setting changes the process for good.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "data/connection.h"

namespace {
// What a process started now finds in its environment.
std::string ChildEnvironment() {
  std::string seen;
  FILE* child = popen("env", "r");
  char buffer[4096];
  while (child && fgets(buffer, sizeof buffer, child)) seen += buffer;
  if (child) pclose(child);
  return seen;
}

// An empty key would open an unencrypted file: an empty setting means the default.
TEST(DatabasePasswordSetting, AnEmptySettingMeansTheDefault) {
  setenv("KVOTAR_DB_PASSWORD", "", 1);
  EXPECT_EQ(DatabasePasswordSetting(), "Qelmo-tun3527");
  unsetenv("KVOTAR_DB_PASSWORD");
  EXPECT_EQ(DatabasePasswordSetting(), "Qelmo-tun3527");
}

TEST(TakeDatabasePasswordSetting, KeepsThePasswordFromEveryProcessStartedAfterwards) {
  setenv("KVOTAR_DB_PASSWORD", "geheim-4711", 1);
  ASSERT_NE(ChildEnvironment().find("geheim-4711"), std::string::npos);

  TakeDatabasePasswordSetting();
  EXPECT_EQ(getenv("KVOTAR_DB_PASSWORD"), nullptr);
  EXPECT_EQ(ChildEnvironment().find("KVOTAR_DB_PASSWORD"), std::string::npos);
  EXPECT_EQ(DatabasePasswordSetting(), "geheim-4711");

  // Read once: what the environment says later changes nothing.
  setenv("KVOTAR_DB_PASSWORD", "другой", 1);
  TakeDatabasePasswordSetting();
  EXPECT_EQ(DatabasePasswordSetting(), "geheim-4711");
  unsetenv("KVOTAR_DB_PASSWORD");
}
}  // namespace
