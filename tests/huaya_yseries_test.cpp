/*
 * Runs whole Y-series images through identification and checks the window, the unpacked
 * application and the file saved on the desktop. YSeriesImage joins the parameter fields with a
 * packed application; the branch shows the block, unpacks the application, saves it and then names
 * the board from a byte of the application. The board fields depend on the save: when the file
 * cannot be written they stay unset, while the block fields and the unpacked bytes remain. Every
 * window gets an overridden desktop folder or is driven with one, so the tests control where the
 * file goes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "identify/huaya_yseries_branch.h"
#include "support/lzma_streams.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "support/unit_checks.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using testing::CreatedWindow;
using testing::CurrentFolder;
using testing::Expected;
using testing::ExpectTexts;
using testing::MakeImage;
using testing::Patch;
using testing::TempDir;
using testing::WithPackedApplication;

constexpr long long kImageSize = 0x100000;
// Both byte positions are in the unpacked application, not in the image, and count from 1: an
// application of 0x493C bytes just misses the first and one of 0xD9 bytes just misses the second.
constexpr long long kBoardByte = 0x493D;
constexpr long long kLastRowByte = 0xDA;
constexpr const char* kFileName = "华亚解压APP.bin";

// A Y-series image (Huaya start, 5F at 0x18) with its block, date and software fields.
Bytes YSeriesImage(const Bytes& application) {
  // The four bytes at position 1 make the classifier see a Huaya image, and 5F at 0x18 picks the Y
  // series among those. The software bytes 01 23 are expected as 0123, so this branch shows them
  // in stored order.
  return WithPackedApplication(
      MakeImage(kImageSize, {{1, BytesFromHex("3F 01 00 10")},
                             {0x18, {0x5F}},
                             {0x3FE81, BytesFromHex("01 12 07 00 78 56 34 12 02 01 05")},
                             {0x3FF95, BytesFromHex("01 23")},
                             {0x3FF9D, BytesFromHex("20 10 12 24")}}),
      application);
}

Bytes Application(long long length, std::initializer_list<Patch> patches) {
  return MakeImage(length, patches);
}

// The fields of the block display and the maker: what every Y-series image shows.
const Expected kBlockTexts = {
    {Unit::机型标签, "华亚Y系列"},
    {Unit::平台框, "01"},
    {Unit::运营商标签, "村村通平台"},
    {Unit::制造商框, "12"},
    {Unit::硬件框, "0007"},
    {Unit::序列号框, "12345678"},
    {Unit::版本框, "0102"},
    {Unit::型号框, "05"},
    {Unit::时间框, "2010年12月24日"},
    {Unit::软件框, "0123"},
    {Unit::生产厂家标签, "华亚通达通刷文件"},
};

// The eight fields that a board row fills, as they must be when no row matches or the save fails.
// Comparing all of them also catches texts left over from an earlier image.
const Expected kNoBoard = {
    {Unit::视频解码框, ""},   {Unit::视频解码标签, ""}, {Unit::信号解调框, ""},
    {Unit::信号解调标签, ""}, {Unit::高频头框, ""},     {Unit::晶振数量框, ""},
    {Unit::面板芯数框, ""},   {Unit::机器型号标签, ""},
};

// A window whose desktop is a fresh folder.
struct YSeriesWindow {
  // Declared before the window, so the folder is destroyed after it and exists for as long as the
  // window may save there.
  TempDir desktop;
  CreatedWindow window;
  YSeriesWindow() { window.platform.OverrideDesktopFolder(desktop.path()); }
  Text SavedPath() const { return desktop.path() + "/" + kFileName; }
};

TEST(HuayaYSeries, ShowsTheBlockSavesTheApplicationAndNamesTheBoard) {
  YSeriesWindow y;
  const Bytes application = Application(0x5000, {{kBoardByte, {0xF6}}, {kLastRowByte, {0x89}}});
  y.window.Identify(YSeriesImage(application));
  ExpectTexts(y.window.units(), kBlockTexts);
  // The first row wins, though the last row's byte is there too.
  ExpectTexts(y.window.units(), {{Unit::视频解码框, "HTV903"},
                                 {Unit::视频解码标签, "华亚"},
                                 {Unit::信号解调框, "1108"},
                                 {Unit::信号解调标签, "中天联科"},
                                 {Unit::高频头框, "M88TS2020"},
                                 {Unit::晶振数量框, "单晶"},
                                 {Unit::面板芯数框, "十芯"},
                                 {Unit::机器型号标签, "通达华亚20100730版小板通刷文件"}});
  EXPECT_EQ(y.window.units().State(Unit::时间框).left, 384);
  EXPECT_EQ(y.window.units().State(Unit::时间框).width, 106);
  // The packed data must come back byte for byte, both in memory and on disk.
  EXPECT_EQ(y.window.context.unpacked_application, application);
  EXPECT_EQ(ReadWholeFile(y.SavedPath()), application);

  // A second image replaces the file and the application; no row matches it.
  const Bytes other = Application(0x100, {});
  y.window.Identify(YSeriesImage(other));
  ExpectTexts(y.window.units(), kNoBoard);
  EXPECT_EQ(y.window.context.unpacked_application, other);
  EXPECT_EQ(ReadWholeFile(y.SavedPath()), other);
  // An exact set, so a temporary file left beside the saved one would fail the test too.
  EXPECT_EQ(testing::EntryNames(y.desktop.path()), std::set<std::string>{kFileName});
}

TEST(HuayaYSeries, WritesInItsOrder) {
  YSeriesWindow y;
  // Sets the data by hand and calls the branch directly: going through Identify would also record
  // the writes made before the branch starts.
  y.window.context.loaded_file_data = YSeriesImage(Application(0x5000, {{kBoardByte, {0x21}}}));
  testing::ChangeRecorder recorder(y.window.units());
  RunHuayaYSeriesBranch(y.window.context);
  using P = UnitProperty;
  // Twenty changes: two that place the date box, nine texts of the block, the maker label, then
  // the eight board fields. The maker comes before the board, in line with the failed saves below,
  // where it shows although no board is named.
  const std::vector<std::pair<Unit, UnitProperty>> expected = {
      {Unit::时间框, P::Left},       {Unit::时间框, P::Width},      {Unit::平台框, P::Text},
      {Unit::运营商标签, P::Text},   {Unit::制造商框, P::Text},     {Unit::硬件框, P::Text},
      {Unit::型号框, P::Text},       {Unit::序列号框, P::Text},     {Unit::版本框, P::Text},
      {Unit::时间框, P::Text},       {Unit::软件框, P::Text},       {Unit::生产厂家标签, P::Text},
      {Unit::视频解码框, P::Text},   {Unit::视频解码标签, P::Text}, {Unit::信号解调框, P::Text},
      {Unit::信号解调标签, P::Text}, {Unit::高频头框, P::Text},     {Unit::晶振数量框, P::Text},
      {Unit::面板芯数框, P::Text},   {Unit::机器型号标签, P::Text},
  };
  EXPECT_EQ(recorder.changes(), expected);
}

struct BoardCase {
  const char* name;
  // Holds the unpacked application; the test packs it into an image itself.
  Bytes application;
  const char* tuner;  // with the model, what tells the rows apart
  const char* model;
};

void PrintTo(const BoardCase& c, std::ostream* os) {
  *os << c.name;
}

class HuayaYSeriesBoardTest : public ::testing::TestWithParam<BoardCase> {};

TEST_P(HuayaYSeriesBoardTest, TheByteNamesTheBoard) {
  const BoardCase& c = GetParam();
  YSeriesWindow y;
  y.window.Identify(YSeriesImage(c.application));
  ExpectTexts(y.window.units(), {{Unit::高频头框, c.tuner}, {Unit::机器型号标签, c.model}});
}

// Covers the rows that look at 0x493D. The last row looks at 0xDA and therefore builds its case
// without this helper.
BoardCase Board(const char* name, std::uint8_t byte, const char* tuner, const char* model) {
  return {name, Application(0x5000, {{kBoardByte, {byte}}}), tuner, model};
}

// Y1 to Y11 differ in the byte at 0x493D, while Y12 needs 89 at 0xDA. An application of 0x493C
// bytes lacks the first position, so those eleven rows cannot match, yet Y12 still can. With 0xD9
// bytes neither position exists, and the lookup must end without a match instead of reading past
// the end. The value 11 belongs to no row.
INSTANTIATE_TEST_SUITE_P(
    Rows, HuayaYSeriesBoardTest,
    ::testing::Values(Board("Y1", 0xF6, "M88TS2020", "通达华亚20100730版小板通刷文件"),
                      Board("Y2", 0xF8, "M88TS2020", "通达华亚20100730版大板通刷文件"),
                      Board("Y3", 0x10, "LW37", "机器版号：Y37S-9AAT"),
                      Board("Y4", 0x5A, "夏普6306", "机器版号：Y3XS-8CA"),
                      Board("Y5", 0x8F, "M88TS2020", "通达华亚20100429版大板通刷文件"),
                      Board("Y6", 0x8D, "M88TS2020", "通达华亚20100429版小板通刷文件"),
                      Board("Y7", 0x05, "M88TS2020", "通达华亚20101224版小板通刷文件"),
                      Board("Y8", 0x07, "M88TS2020", "通达华亚20101224版大板通刷文件"),
                      Board("Y9", 0xCE, "M88TS2020", "通达华亚20100708版大板通刷文件"),
                      Board("Y10", 0xCC, "M88TS2020", "通达华亚20100708版小板通刷文件"),
                      Board("Y11", 0x21, "5812", "艾雷特 Y35-8CA"),
                      BoardCase{"Y12", Application(0x5000, {{kLastRowByte, {0x89}}}), "M8TS2020",
                                "机器版号：Y3HO-95BT"},
                      BoardCase{"ShortApplicationOnlyY12",
                                Application(0x493C, {{kLastRowByte, {0x89}}}), "M8TS2020",
                                "机器版号：Y3HO-95BT"},
                      BoardCase{"NoRow", Application(0x5000, {{kBoardByte, {0x11}}}), "", ""},
                      BoardCase{"ShorterThanTheLastRowsByte", Application(0xD9, {}), "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The table above compares only tuner and model; this adds the demodulator, crystal and panel
// texts of the last row.
TEST(HuayaYSeries, LastRowIsThe3121Board) {
  YSeriesWindow y;
  y.window.Identify(YSeriesImage(Application(0x5000, {{kLastRowByte, {0x89}}})));
  ExpectTexts(y.window.units(), {{Unit::信号解调框, "3121"},
                                 {Unit::信号解调标签, "中天联科"},
                                 {Unit::晶振数量框, "单晶"},
                                 {Unit::面板芯数框, "十芯"}});
}

// Each of these desktops cannot take the file: the board stays unnamed, the rest shows.
struct FailedSave {
  const char* name;
  // Runs on the fresh folder before the window is made. As a plain function pointer it takes only
  // lambdas without captures.
  void (*prepare)(const Text& desktop);
  const char* desktop_below;  // appended to the fresh folder
  bool read_only = false;     // holds only for a user that permissions bind
};

void PrintTo(const FailedSave& c, std::ostream* os) {
  *os << c.name;
}

class HuayaYSeriesFailedSaveTest : public ::testing::TestWithParam<FailedSave> {};

TEST_P(HuayaYSeriesFailedSaveTest, LeavesTheBoardFieldsEmpty) {
  const FailedSave& c = GetParam();
  TempDir dir;
  c.prepare(dir.path());
  // Root passes this check even without write bits, so the save would succeed and the case would
  // prove nothing. The permissions are given back first because GTEST_SKIP leaves the test body at
  // once.
  if (c.read_only && ::access(dir.path().c_str(), W_OK) == 0) {
    fs::permissions(dir.path(), fs::perms::owner_all);
    GTEST_SKIP() << "this user may write into read-only folders (root)";
  }
  CreatedWindow window;
  window.platform.OverrideDesktopFolder(dir.path() + c.desktop_below);
  const Bytes application = Application(0x5000, {{kBoardByte, {0xF6}}});
  window.Identify(YSeriesImage(application));
  // Restores write access before the checks, so that the folder can be read and changed again
  // whatever they find.
  fs::permissions(dir.path(), fs::perms::owner_all);
  ExpectTexts(window.units(), kBlockTexts);
  ExpectTexts(window.units(), kNoBoard);
  // Unpacking does not depend on the save: the application stays in the context although no file
  // was written.
  EXPECT_EQ(window.context.unpacked_application, application);
  // Only directories may be left, which allows the one that blocks the file's name but no partly
  // written file. The walk starts at the fresh folder, since the desktop path itself may not
  // exist.
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    EXPECT_TRUE(entry.is_directory()) << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, HuayaYSeriesFailedSaveTest,
    ::testing::Values(FailedSave{"FolderOfTheFilesName",
                                 [](const Text& d) { fs::create_directories(d + "/" + kFileName); },
                                 ""},
                      FailedSave{"MissingFolder", [](const Text&) {}, "/missing"},
                      FailedSave{"ReadOnlyFolder",
                                 [](const Text& d) {
                                   // Without the write bit the folder can still be listed and
                                   // entered, but no entry can be created in it.
                                   fs::permissions(d,
                                                   fs::perms::owner_read | fs::perms::owner_exec);
                                 },
                                 "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HuayaYSeries, FolderWhereNoFileCanBeMadeFailsTheSave) {
  CreatedWindow window;
  // On Linux /proc refuses new files even to root, so a failing save is tested here also where the
  // read-only case is skipped.
  window.platform.OverrideDesktopFolder("/proc");
  window.Identify(YSeriesImage(Application(0x5000, {{kBoardByte, {0xF6}}})));
  ExpectTexts(window.units(), kBlockTexts);
  ExpectTexts(window.units(), kNoBoard);
}

TEST(HuayaYSeries, UnknownDesktopSavesInTheCurrentFolder) {
  TempDir dir;
  // Makes the test's own folder the current one, so that the file saved there can be found and
  // does not land where the tests were started. Being declared after dir, it is destroyed before
  // it.
  CurrentFolder here(dir.path());
  CreatedWindow window;
  window.platform.OverrideDesktopFolder("");
  const Bytes application = Application(0x5000, {{kBoardByte, {0x07}}});
  window.Identify(YSeriesImage(application));
  EXPECT_EQ(ReadWholeFile(dir.path() + "/" + kFileName), application);
  EXPECT_EQ(window.units().GetText(Unit::机器型号标签), "通达华亚20101224版大板通刷文件");
  EXPECT_EQ(testing::EntryNames(dir.path()), std::set<std::string>{kFileName});
}

TEST(HuayaYSeries, LinkAtTheFilesNameIsReplaced) {
  YSeriesWindow y;
  TempDir elsewhere;
  const Text target = elsewhere.Write("kept.bin", Bytes{0xAB});
  // The desktop already has a link with the file's name that points to a file in another folder.
  // Saving through the link would overwrite that file.
  fs::create_symlink(target, y.SavedPath());
  const Bytes application = Application(0x5000, {{kBoardByte, {0xF6}}});
  y.window.Identify(YSeriesImage(application));
  // is_symlink looks at the entry itself. Reading the contents would follow a link, so the next
  // check alone could not tell a replaced link from one that was written through.
  EXPECT_FALSE(fs::is_symlink(y.SavedPath()));
  EXPECT_EQ(ReadWholeFile(y.SavedPath()), application);
  EXPECT_EQ(ReadWholeFile(target), Bytes{0xAB});
  EXPECT_EQ(testing::EntryNames(y.desktop.path()), std::set<std::string>{kFileName});
}

}  // namespace
}  // namespace tavrin
