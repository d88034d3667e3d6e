#include <gtest/gtest.h>

#include <QDir>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "app/program.h"
#include "gui/gui_support.h"
#include "platform/qt_drop.h"
#include "support/family_samples.h"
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

// What a file manager puts on the clipboard for one file: its address with the name's
// bytes percent-encoded, whatever their encoding.
std::unique_ptr<QMimeData> UriListOf(const Text& path_bytes) {
  auto mime = std::make_unique<QMimeData>();
  const QByteArray path(path_bytes.data(), static_cast<qsizetype>(path_bytes.size()));
  mime->setData("text/uri-list", "file://" + path.toPercentEncoding("/") + "\r\n");
  return mime;
}

TEST_F(DropTest, AFileWithAGbkNameIsReadAndItsNameShownInChinese) {
  const testing::FamilySample& sample = testing::FamilySamples().front();
  const Text gbk_name = "\xBA\xA3\xB6\xFB.bin";  // 海尔.bin in GBK
  const Text path = dir_.Write(gbk_name, sample.image);
  ASSERT_EQ(testing::EntryNames(dir_.path()), std::set<std::string>{gbk_name});
  ASSERT_TRUE(DragAndDrop(program_.window(), *UriListOf(path), QPoint(280, 400)));
  EXPECT_EQ(program_.context().loaded_file_data, sample.image);
  EXPECT_EQ(units().GetText(Unit::机型标签), sample.scheme_text);
  for (const testing::UnitText& e : sample.expected) {
    EXPECT_EQ(units().GetText(e.unit), e.text) << UnitName(e.unit);
  }
  EXPECT_EQ(units().GetText(Unit::文件路径显示框), dir_.path() + "/海尔.bin");
  EXPECT_EQ(ShownUnitText(program_.window(), Unit::文件路径显示框), dir_.path() + "/海尔.bin");
}

struct DroppedText {
  const char* what;
  std::function<std::unique_ptr<QMimeData>()> mime;
  Text expected;
};

TEST(DroppedFilesText, GivesThePathsOwnBytes) {
  const DroppedText cases[] = {
      {"GBK name", [] { return UriListOf("/tmp/\xBA\xA3\xB6\xFB.bin"); },
       "/tmp/\xBA\xA3\xB6\xFB.bin"},
      {"lone byte that is no character", [] { return UriListOf("/tmp/a\xFF"); }, "/tmp/a\xFF"},
      {"Chinese, blanks and URL characters",
       [] { return FileUrls({QString::fromUtf8("/tmp/海尔 固件 100%#?.bin")}); },
       "/tmp/海尔 固件 100%#?.bin"},
      {"localhost names this machine",
       [] { return Urls({QUrl("file://localhost/tmp/a%20b.bin")}); }, "/tmp/a b.bin"},
      {"several files, each followed by CR LF",
       [] {
         return Urls({QUrl::fromEncoded("file:///tmp/%BA%A3.bin"), QUrl::fromLocalFile("/tmp/b")});
       },
       "/tmp/\xBA\xA3.bin\r\n/tmp/b\r\n"},
  };
  for (const DroppedText& c : cases) {
    EXPECT_EQ(DroppedFilesText(c.mime().get()), c.expected) << c.what;
  }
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
