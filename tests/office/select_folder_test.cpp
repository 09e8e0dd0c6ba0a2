#include "office/select_folder.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace {
TEST(SelectFolder, OpensOnTheGivenFolderAndReturnsTheChoice) {
  FakeFolderChooser chooser;
  chooser.answer = "/home/user/Выгрузка";
  std::string folder = "/somewhere/else";
  EXPECT_TRUE(SelectFolder(chooser, "Подсказка", folder));
  EXPECT_EQ(folder, "/home/user/Выгрузка");
  EXPECT_EQ(chooser.prompts, std::vector<std::string>{"Подсказка"});
  EXPECT_EQ(chooser.starts, std::vector<std::string>{"/somewhere/else"});
}

TEST(SelectFolder, CancelLeavesTheFolderAsItWas) {
  FakeFolderChooser chooser;
  std::string folder = "/kept";
  EXPECT_FALSE(SelectFolder(chooser, "Подсказка", folder));
  EXPECT_EQ(folder, "/kept");
}

}  // namespace
