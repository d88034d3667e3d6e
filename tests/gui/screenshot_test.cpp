#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <filesystem>

#include "app/program.h"
#include "gui/gui_support.h"
#include "platform/file_io.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

using gui_testing::CentreOf;
using gui_testing::DragAndDrop;
using gui_testing::FileUrls;
using gui_testing::HaierImage;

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

// The README's picture of the window: a big Haier image dropped on it. A fixed path,
// so that the picture changes only when the window does.
TEST(Screenshot, WritesTheWindowWithAHaierImage) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tavrin-window";
  std::filesystem::create_directories(folder);
  const Text path = (folder / "大海尔固件.bin").string();
  ASSERT_TRUE(WriteWholeFile(path, HaierImage()));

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

}  // namespace
}  // namespace tavrin
