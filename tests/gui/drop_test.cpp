/*
 * Checks what dropping files on the main window does to the unit model, and which drops leave it
 * alone. Each fixture test writes image files to a temporary folder, sends mime data to the shown
 * window through DragAndDrop, and then reads the model and the widgets. The parameterised cases
 * swap in mime data that must be refused. The last test drives a bare MainWindow, to see that it
 * takes drops only after being told to.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "app/program.h"
#include "gui/gui_support.h"
#include "support/temp_dir.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

using gui_testing::AllTexts;
using gui_testing::CentreOf;
using gui_testing::DragAndDrop;
using gui_testing::ExpectViewMatchesModel;
using gui_testing::FileUrls;
using gui_testing::HaierImage;
using gui_testing::ShownUnitText;
using gui_testing::Urls;

class DropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_.Show();
    // DragAndDrop needs the native window handle, which a widget has only once it has been shown.
    // A failure here keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program_.window()));
  }
  const UnitModel& units() { return program_.context().units; }
  QString Write(const Text& name, const Bytes& data) {
    return QString::fromStdString(dir_.Write(name, data));
  }

  // Declared before program_, so it is destroyed after it and the files outlast the program that
  // opened them.
  testing::TempDir dir_;
  Program program_;
};

TEST_F(DropTest, OneLocalFileFillsTheFields) {
  const QString path = Write("海尔 固件.bin", HaierImage());
  const QString folder_before = QDir::currentPath();
  // Dropped on an edit box: the window, not the box, takes it.
  ASSERT_TRUE(DragAndDrop(program_.window(), *FileUrls({path}),
                          CentreOf(program_.window(), Unit::文件路径显示框)));
  EXPECT_EQ(units().GetText(Unit::文件路径显示框), path.toStdString());
  EXPECT_EQ(units().GetText(Unit::机型标签), "大海尔 2023+1108组合");
  EXPECT_EQ(units().GetText(Unit::文件大小标签), "所打开文件大小为2兆文件");
  EXPECT_EQ(ShownUnitText(program_.window(), Unit::机型标签), "大海尔 2023+1108组合");
  ExpectViewMatchesModel(program_.window(), units());
  // A drop must leave the process's current folder alone; confirming the open dialog, by contrast,
  // moves it to the file's folder.
  EXPECT_EQ(QDir::currentPath(), folder_before);
}

TEST_F(DropTest, TwoFilesShowBothPathsAndAreNotRecognised) {
  const QString a = Write("a.bin", HaierImage());
  const QString b = Write("b.bin", HaierImage());
  ASSERT_TRUE(DragAndDrop(program_.window(), *FileUrls({a, b}), QPoint(280, 400)));
  // With several files each path ends in CR LF, the last one too; a single path is shown bare.
  const Text expected = a.toStdString() + "\r\n" + b.toStdString() + "\r\n";
  EXPECT_EQ(units().GetText(Unit::文件路径显示框), expected);
  EXPECT_EQ(ShownUnitText(program_.window(), Unit::文件路径显示框), expected);
  EXPECT_EQ(units().GetText(Unit::机型标签), "抱歉！系统无法识别");
  ExpectViewMatchesModel(program_.window(), units());
}

struct RefusedDrop {
  const char* name;
  // Builds the mime data from the path of a real image, so a case can mix a valid file with
  // something that spoils the drop.
  std::function<std::unique_ptr<QMimeData>(const QString& file)> mime;
};

void PrintTo(const RefusedDrop& c, std::ostream* os) {
  *os << c.name;
}

class RefusedDropTest : public DropTest, public ::testing::WithParamInterface<RefusedDrop> {};

TEST_P(RefusedDropTest, ChangesNothing) {
  const QString file = Write("a.bin", HaierImage());
  const std::vector<Text> before = AllTexts(units());
  // Over the path box: an edit box would take plain text if the window let it.
  EXPECT_FALSE(DragAndDrop(program_.window(), *GetParam().mime(file),
                           CentreOf(program_.window(), Unit::文件路径显示框)));
  EXPECT_EQ(AllTexts(units()), before);
  EXPECT_TRUE(program_.context().loaded_file_data.empty());
}

INSTANTIATE_TEST_SUITE_P(
    NotLocalFiles, RefusedDropTest,
    ::testing::Values(
        RefusedDrop{"PlainText",
                    [](const QString& file) {
                      auto mime = std::make_unique<QMimeData>();
                      mime->setText(file);
                      return mime;
                    }},
        RefusedDrop{"WebAddress",
                    [](const QString&) { return Urls({QUrl("https://example.com/fw.bin")}); }},
        RefusedDrop{"FileOnAnotherHost",
                    [](const QString&) { return Urls({QUrl("file://server/share/fw.bin")}); }},
        RefusedDrop{"LocalFileWithWebAddress",
                    [](const QString& file) {
                      // One foreign address is enough to refuse the whole drop, even though the
                      // first address is an existing local file.
                      return Urls({QUrl::fromLocalFile(file), QUrl("https://example.com/b")});
                    }},
        RefusedDrop{"NoAddresses", [](const QString&) { return Urls({}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DropTarget, RefusesFilesUntilRegistered) {
  UnitModel units = CreateUnitModel();
  bool dropped = false;
  MainWindow window(units, {[] {}, [&dropped](const Text&) { dropped = true; }});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  testing::TempDir dir;
  const QString file = QString::fromStdString(dir.Write("a.bin", HaierImage()));
  EXPECT_FALSE(DragAndDrop(window, *FileUrls({file}), QPoint(280, 60)));
  // The same drop at the same point is now taken, so the earlier refusal came from the missing
  // registration and not from the data or the position.
  window.setAcceptDrops(true);
  EXPECT_TRUE(DragAndDrop(window, *FileUrls({file}), QPoint(280, 60)));
  EXPECT_TRUE(dropped);
}

}  // namespace
}  // namespace tavrin
