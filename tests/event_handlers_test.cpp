/*
 * Drives the window's event handlers against a test platform that records what they ask for and
 * answers the open dialog from dialog_answer. Each test starts from a CreatedWindow, drops or
 * chooses a file, and then compares the units, the loaded data and the platform's records. The
 * cases separate three outcomes: a file that is read and identified, a path that yields no data
 * and so the not-recognised text, and no path at all, which resets the window but keeps its texts.
 */
#include "window/event_handlers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_dir.h"
#include "support/test_images.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

using testing::CreatedWindow;
using testing::TempDir;

// Six bytes are enough to be identified as 澜启, and the size label still names a 1 MB file for
// them.
const Bytes kLanqi = BytesFromHex("0F 00 00 10 00 00");

// States what a reset means here: the family-specific units are hidden and the three buttons are
// disabled. Texts are not part of it, so each test checks them separately.
void ExpectReset(const UnitModel& units) {
  for (Unit unit : kFamilySpecificUnits) EXPECT_FALSE(units.State(unit).visible);
  EXPECT_FALSE(units.State(Unit::导入备份按钮).enabled);
  EXPECT_FALSE(units.State(Unit::查看画面按钮).enabled);
  EXPECT_FALSE(units.State(Unit::修改文件按钮).enabled);
}

TEST(OnMainWindowCreated, PreparesTheFreshWindow) {
  CreatedWindow window;
  const UnitModel& units = window.units();
  ExpectReset(units);
  int hidden = 0;
  for (const UnitDescription& d : kWindowDescription) {
    if (!units.State(d.unit).visible) ++hidden;
    EXPECT_EQ(units.GetText(d.unit), d.fixed_text) << d.name;
  }
  EXPECT_EQ(hidden, 15);
  EXPECT_TRUE(units.State(Unit::打开文件按钮).enabled);
  EXPECT_EQ(units.State(Unit::时间框).left, 384);
  // rfind from position 0 can match only at the start, so this checks the title's prefix and
  // leaves open what follows the blanks.
  EXPECT_EQ(window.platform.window_title().rfind("Tavrin文件信息查看修改器    ", 0), 0u);
  EXPECT_EQ(window.platform.drop_registrations, 1);
  EXPECT_EQ(window.platform.themes, std::vector<int>{3});
  EXPECT_EQ(window.platform.folders_created, std::vector<Text>{"D:\\Tavrin临时文件\\"});
}

TEST(OnFilesDropped, ReadsAndIdentifiesTheDroppedFile) {
  TempDir dir;
  const Text path = dir.Write("固件 image.bin", kLanqi);
  CreatedWindow window;
  OnFilesDropped(window.context, path);
  EXPECT_EQ(window.units().GetText(Unit::文件路径显示框), path);
  EXPECT_EQ(window.units().GetText(Unit::机型标签), "澜启");
  EXPECT_EQ(window.units().GetText(Unit::文件大小标签), "所打开文件大小为1兆文件");
  EXPECT_TRUE(window.platform.current_folders.empty());  // a drop leaves the folder alone
}

TEST(OnFilesDropped, SeveralPathsNameNoFile) {
  TempDir dir;
  const Text a = dir.Write("a.bin", kLanqi);
  const Text b = dir.Write("b.bin", kLanqi);
  CreatedWindow window;
  // Several dropped files arrive as one text with a line break after each path. It is shown whole
  // and used as a single path, which names no file, so neither image is loaded.
  const Text dropped = a + "\r\n" + b + "\r\n";
  OnFilesDropped(window.context, dropped);
  EXPECT_EQ(window.units().GetText(Unit::文件路径显示框), dropped);
  EXPECT_TRUE(window.context.loaded_file_data.empty());
  EXPECT_EQ(window.units().GetText(Unit::机型标签), "抱歉！系统无法识别");
}

TEST(OnFilesDropped, EmptyTextOnlyResets) {
  TempDir dir;
  CreatedWindow window;
  OnFilesDropped(window.context, dir.Write("a.bin", kLanqi));
  // Both units are switched on by hand so that ExpectReset has something to detect; the drop
  // before might have left them off anyway.
  window.units().SetVisible(Unit::极化框, true);
  window.units().SetEnabled(Unit::导入备份按钮, true);
  const Bytes before = window.context.loaded_file_data;
  OnFilesDropped(window.context, "");
  ExpectReset(window.units());
  EXPECT_EQ(window.units().GetText(Unit::机型标签), "澜启");
  EXPECT_EQ(window.context.loaded_file_data, before);
}

// The kind of file must be checked before reading: /dev/zero has no end, and opening a pipe that
// has no writer would block, so a plain read would hang the test instead of failing it.
TEST(OnFilesDropped, WhatIsNoRegularFileIsNotRecognised) {
  TempDir dir;
  const Text fifo = dir.path() + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const Text& path : {Text("/dev/zero"), dir.path(), fifo, dir.path() + "/missing"}) {
    CreatedWindow window;
    OnFilesDropped(window.context, path);
    EXPECT_TRUE(window.context.loaded_file_data.empty()) << path;
    EXPECT_EQ(window.units().GetText(Unit::机型标签), "抱歉！系统无法识别") << path;
    EXPECT_EQ(window.units().GetText(Unit::文件大小标签), "") << path;
  }
}

TEST(OnOpenFileClicked, CancelKeepsEveryTextButResets) {
  TempDir dir;
  CreatedWindow window;
  OnFilesDropped(window.context, dir.Write("a.bin", kLanqi));
  window.units().SetVisible(Unit::下行频率框, true);
  window.units().SetEnabled(Unit::导入备份按钮, true);
  // A copy, not a reference, since the handler changes the model it is compared with.
  const UnitModel before = window.units();

  // An empty answer stands for a cancelled dialog.
  window.platform.dialog_answer.reset();
  OnOpenFileClicked(window.context);
  ExpectReset(window.units());
  for (const UnitDescription& d : kWindowDescription) {
    EXPECT_EQ(window.units().GetText(d.unit), before.GetText(d.unit)) << d.name;
  }
  ASSERT_EQ(window.platform.dialogs_shown.size(), 1u);
  const OpenDialogState& shown = window.platform.dialogs_shown[0];
  EXPECT_EQ(shown.filter,
            "海尔文件|*.BIN|华亚文件|*.IMG|澜启文件|*.HEX|阿里文件|*.ABS|所有文件|*.*");
  EXPECT_EQ(shown.initial_folder, window.platform.DesktopFolder());
  EXPECT_EQ(shown.file_name, "");
  EXPECT_TRUE(window.platform.current_folders.empty());
}

TEST(OnOpenFileClicked, ConfirmReadsTheFileAndMakesItsFolderCurrent) {
  TempDir dir;
  const Text path = dir.Write("image.bin", kLanqi);
  CreatedWindow window;
  window.platform.OverrideDesktopFolder("/home/user/Desktop");
  window.platform.dialog_answer = path;
  OnOpenFileClicked(window.context);
  EXPECT_EQ(window.units().GetText(Unit::文件路径显示框), path);
  EXPECT_EQ(window.units().GetText(Unit::机型标签), "澜启");
  EXPECT_EQ(window.platform.current_folders, std::vector<Text>{dir.path() + "/"});
  // The desktop folder was set without a final slash, yet the dialog gets it with one.
  EXPECT_EQ(window.platform.dialogs_shown[0].initial_folder, "/home/user/Desktop/");

  // The next opening offers the previous path; cancelling it changes nothing more.
  window.platform.dialog_answer.reset();
  OnOpenFileClicked(window.context);
  ASSERT_EQ(window.platform.dialogs_shown.size(), 2u);
  EXPECT_EQ(window.platform.dialogs_shown[1].file_name, path);
  EXPECT_EQ(window.units().GetText(Unit::机型标签), "澜启");
}

}  // namespace
}  // namespace tavrin
