/*
 * Drives SelectFolder and ChooseExportFolder with a FakeFolderChooser, which records prompts and
 * starting folders and returns a preset answer.
 */
#include "office/select_folder.h"

#include <gtest/gtest.h>

#include "office/export_frame.h"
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

// The chooser is given no answer here, which stands for the user cancelling.
TEST(SelectFolder, CancelLeavesTheFolderAsItWas) {
  FakeFolderChooser chooser;
  std::string folder = "/kept";
  EXPECT_FALSE(SelectFolder(chooser, "Подсказка", folder));
  EXPECT_EQ(folder, "/kept");
}

// "Открыть" of both workbooks.
TEST(ChooseExportFolder, StartsAtTheRootWithTheExportPrompt) {
  FakeFolderChooser chooser;
  EXPECT_EQ(ChooseExportFolder(chooser), std::nullopt);
  chooser.answer = "/media/usb";
  EXPECT_EQ(ChooseExportFolder(chooser), "/media/usb");
  // Both calls are recorded, the cancelled one included, hence two equal entries; the second
  // starts at the root again.
  EXPECT_EQ(chooser.prompts,
            std::vector<std::string>(2, "Выбрать папку для выгрузки файла КЦП для МО ВК"));
  EXPECT_EQ(chooser.starts, std::vector<std::string>(2, "/"));
}

}  // namespace
