#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTreeView>
#include <chrono>
#include <filesystem>
#include <string_view>

#include "app/program.h"
#include "gui/gui_support.h"
#include "platform/file_io.h"
#include "support/family_samples.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

using gui_testing::CentreOf;
using gui_testing::DragAndDrop;
using gui_testing::FileUrls;
using gui_testing::ListedFiles;
using gui_testing::ModalDriver;

// Red pixels (the scheme text's colour) inside a unit's rectangle.
int RedPixels(const QImage& image, const QRect& area) {
  int red = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++red;
    }
  }
  return red;
}

// The sample image as write_samples writes it, in `folder`; its path.
Text WriteSample(const std::filesystem::path& folder, std::string_view name) {
  const testing::FamilySample* sample = testing::FindFamilySample(name);
  if (sample == nullptr) return {};
  const std::filesystem::path path = folder / testing::SampleFileName(*sample);
  return WriteWholeFile(path.string(), sample->image) ? path.string() : Text{};
}

// The README's picture of the window: write_samples' BigHaier.BIN dropped on it. A
// fixed path, so that the picture changes only when the window does.
TEST(Screenshot, WritesTheWindowWithAHaierImage) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tavrin-samples";
  std::filesystem::create_directories(folder);
  const Text path = WriteSample(folder, "BigHaier");
  ASSERT_FALSE(path.empty());

  Program program;
  program.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.window()));
  ASSERT_TRUE(DragAndDrop(program.window(), *FileUrls({QString::fromStdString(path)}),
                          CentreOf(program.window(), Unit::机型标签)));
  EXPECT_EQ(program.context().units.GetText(Unit::机型标签), "大海尔 2023+1108组合");
  EXPECT_EQ(program.context().units.GetText(Unit::文件大小标签), "所打开文件大小为2兆文件");

  const QImage shot = program.window().grab().toImage();
  EXPECT_EQ(shot.size(), QSize(562, 478));
  EXPECT_GT(RedPixels(shot, program.window().UnitWidget(Unit::机型标签)->geometry()), 100);
  ASSERT_TRUE(QDir().mkpath(TAVRIN_SOURCE_DIR "/docs"));
  EXPECT_TRUE(shot.save(TAVRIN_SOURCE_DIR "/docs/window.png"));
  std::filesystem::remove_all(folder);
}

// The names in the dialog's detail view from the top down.
QStringList RowsInViewOrder(QFileDialog& dialog) {
  QStringList names;
  auto* tree = dialog.findChild<QTreeView*>("treeView");
  if (tree == nullptr || tree->model() == nullptr) return names;
  const QModelIndex root = tree->rootIndex();
  for (int row = 0; row < tree->model()->rowCount(root); ++row) {
    names << tree->model()->index(row, 0, root).data().toString();
  }
  return names;
}

// The README's picture of the dialog that 打开文件 opens, on a desktop holding
// write_samples' two Haier images. Fixed times, so that the picture changes only when the
// dialog does.
TEST(Screenshot, WritesTheOpenDialog) {
  const std::filesystem::path desktop = std::filesystem::temp_directory_path() / "tavrin-dialog";
  std::filesystem::remove_all(desktop);
  std::filesystem::create_directories(desktop);
  const QStringList names = {"BigHaier.BIN", "SmallHaier.BIN"};
  const std::chrono::sys_seconds day =
      std::chrono::sys_days{std::chrono::year{2024} / 5 / 18} + std::chrono::hours{9};
  for (const char* sample : {"BigHaier", "SmallHaier"}) {
    const Text path = WriteSample(desktop, sample);
    ASSERT_FALSE(path.empty()) << sample;
    std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(day));
  }

  const int flash_time = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);  // a steady cursor: the same picture every run
  Program program;
  program.platform().OverrideDesktopFolder(desktop.string());
  program.Show();
  QImage shot;
  ModalDriver<QFileDialog> driver([&](QFileDialog& dialog) {
    EXPECT_EQ(ListedFiles(dialog, names), names);
    // The picture once the dialog has settled: rows sorted, the name box focused.
    EXPECT_TRUE(QTest::qWaitFor([&] { return RowsInViewOrder(dialog) == names; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::focusWidget() == dialog.findChild<QWidget*>("fileNameEdit"); },
        5000));
    shot = dialog.grab().toImage();
  });
  QTest::mouseClick(program.window().UnitWidget(Unit::打开文件按钮), Qt::LeftButton);
  QApplication::setCursorFlashTime(flash_time);
  ASSERT_TRUE(driver.ran());
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(TAVRIN_SOURCE_DIR "/docs/open_dialog.png"));
  std::filesystem::remove_all(desktop);
}

}  // namespace
}  // namespace tavrin
