/*
 * Checks the branch that serves four makers' dedicated Huaya files: the texts it shows, the order
 * of its writes and what it does to the date box. DedicatedImage builds a common image, and a
 * single changed byte selects the maker. Most checks go through Identify, while BranchChanges
 * calls the branch directly and records its writes. The Zhuoyi images also carry a packed
 * application, which the branch saves to the current folder and probes to name the board, so tests
 * that use them first switch to a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "identify/huaya_dedicated_branch.h"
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
// The Zhuoyi branch saves the unpacked application under this relative name, so where it lands
// depends on the current folder.
constexpr const char* kFileName = "临时华亚解压APP.bin";

constexpr const char* kGospell = "此文件是华亚 HTV903+1108组合高斯贝尔专用";
constexpr const char* kHuangshi = "此文件是华亚 HTV903+1108组合皇视专用";
constexpr const char* kZhuoyi = "此文件是华亚 HTV903+1108组合卓异专用";
constexpr const char* kTiancheng = "此文件是华亚 HTV903+1108组合天诚专用";

// A Huaya image whose classification bytes select one maker's dedicated file, with
// platform byte 00, so that only the branch itself names the operator.
Bytes DedicatedImage(std::initializer_list<Patch> selection, const Bytes& application = {}) {
  // The block at 0x3FF01 holds platform 00, maker 12, hardware code 07 00, shown as 0007, the
  // serial number 78 56 34 12, shown as 12345678, version 02 01, shown as 0102, and model 05. The
  // software bytes 12 34 are shown in stored order.
  Bytes image = MakeImage(kImageSize, {{1, BytesFromHex("3F 01 00 10")},
                                       {0x3FF01, BytesFromHex("00 12 07 00 78 56 34 12 02 01 05")},
                                       {0x9D81D, BytesFromHex("20 10 07 30")},
                                       {0xDFF95, BytesFromHex("12 34")}});
  // The selection is copied after the common bytes and so wins where they overlap. Positions count
  // from 1, hence the subtraction. The copy has no bounds check: a patch must lie wholly inside
  // kImageSize.
  for (const Patch& patch : selection) {
    std::copy(patch.bytes.begin(), patch.bytes.end(), image.begin() + (patch.position - 1));
  }
  return WithPackedApplication(std::move(image), application);
}

// With no selection byte the common image is already classified as kGospell; the three builders
// below each change one byte of it.
Bytes GospellImage() {
  return DedicatedImage({});
}
Bytes HuangshiImage() {
  return DedicatedImage({{0xF07A, {0x62}}});
}
Bytes TianchengImage() {
  return DedicatedImage({{0xF00D, {0xA0}}});
}
Bytes ZhuoyiImage(const Bytes& application) {
  return DedicatedImage({{0x18, {0xB2}}}, application);
}

Bytes Application(long long length, std::initializer_list<Patch> patches) {
  return MakeImage(length, patches);
}

// The operator text appears although the platform byte is 00, because these branches write it
// themselves. The Gospell branch shows none of these texts.
const Expected kBlockTexts = {
    {Unit::平台框, "00"},   {Unit::运营商标签, "村村通平台"}, {Unit::制造商框, "12"},
    {Unit::硬件框, "0007"}, {Unit::序列号框, "12345678"},     {Unit::版本框, "0102"},
    {Unit::型号框, "05"},   {Unit::时间框, "2010年07月30日"}, {Unit::软件框, "1234"},
};

TEST(HuayaDedicated, EachMakerShowsItsTexts) {
  const Expected block_left_empty = {
      {Unit::平台框, ""}, {Unit::运营商标签, ""}, {Unit::制造商框, ""},
      {Unit::硬件框, ""}, {Unit::型号框, ""},     {Unit::序列号框, ""},
      {Unit::版本框, ""}, {Unit::时间框, ""},     {Unit::软件框, ""},
  };
  CreatedWindow window;
  // This image must come first: the block fields can be expected empty because no earlier run in
  // this window has filled them.
  window.Identify(GospellImage());
  ASSERT_EQ(window.units().GetText(Unit::机型标签), kGospell);
  ExpectTexts(window.units(), block_left_empty);
  ExpectTexts(window.units(), {{Unit::生产厂家标签, "华亚山寨机高斯贝尔专用文件"},
                               {Unit::高频头框, "5812"},
                               {Unit::晶振数量框, "双晶"},
                               {Unit::面板芯数框, "十四芯"}});
  // 394 is the place of the box when a branch does not move it; the other makers' branches set
  // 384.
  EXPECT_EQ(window.units().State(Unit::时间框).left, 394);

  for (const auto& [image, maker, crystals] :
       {std::tuple{HuangshiImage(), "华亚山寨机皇视专用文件", "单晶"},
        std::tuple{TianchengImage(), "华亚山寨机天诚专用文件", "双晶"}}) {
    window.Identify(image);
    ExpectTexts(window.units(), kBlockTexts);
    ExpectTexts(window.units(), {{Unit::生产厂家标签, maker},
                                 {Unit::视频解码框, "HTV903"},
                                 {Unit::视频解码标签, "华亚"},
                                 {Unit::信号解调框, "1108"},
                                 {Unit::信号解调标签, "中天联科"},
                                 {Unit::高频头框, "5812"},
                                 {Unit::晶振数量框, crystals},
                                 {Unit::面板芯数框, "十芯"},
                                 {Unit::机器型号标签, ""}});
    EXPECT_EQ(window.units().State(Unit::时间框).left, 384);
  }
}

// What a run of the branch changes, in order.
std::vector<std::pair<Unit, UnitProperty>> BranchChanges(const char* scheme, Bytes image) {
  CreatedWindow window;
  window.context.loaded_file_data = std::move(image);
  // Identify is bypassed here, so the scheme text is put in place by hand. This happens before the
  // recorder is attached, which keeps it out of the returned changes.
  window.units().SetText(Unit::机型标签, scheme);
  TempDir dir;
  // Declared after dir, so it is destroyed before the folder object it depends on.
  CurrentFolder here(dir.path());
  testing::ChangeRecorder recorder(window.units());
  RunHuayaDedicatedBranch(window.context);
  return recorder.changes();
}

using P = UnitProperty;
const std::vector<std::pair<Unit, UnitProperty>> kEightTexts = {
    {Unit::生产厂家标签, P::Text}, {Unit::视频解码框, P::Text},   {Unit::视频解码标签, P::Text},
    {Unit::信号解调框, P::Text},   {Unit::信号解调标签, P::Text}, {Unit::高频头框, P::Text},
    {Unit::晶振数量框, P::Text},   {Unit::面板芯数框, P::Text},
};
// Platform byte 00: step 2 of the block writes nothing.
const std::vector<std::pair<Unit, UnitProperty>> kBlockSteps = {
    {Unit::平台框, P::Text}, {Unit::制造商框, P::Text}, {Unit::硬件框, P::Text},
    {Unit::型号框, P::Text}, {Unit::序列号框, P::Text}, {Unit::版本框, P::Text},
    {Unit::时间框, P::Text}, {Unit::软件框, P::Text},
};

template <typename... Parts>
std::vector<std::pair<Unit, UnitProperty>> Joined(const Parts&... parts) {
  // The fold over the comma operator appends the parts from left to right, so the argument order
  // is the expected write order.
  std::vector<std::pair<Unit, UnitProperty>> all;
  (all.insert(all.end(), parts.begin(), parts.end()), ...);
  return all;
}

// Gospell writes just the eight texts. Huangshi names the maker first and adds the other seven
// texts after the block, Zhuoyi names the maker between the block and the seven texts, and
// Tiancheng writes all eight before the operator and the block. Zhuoyi is also the one that sets
// the width of the date box.
TEST(HuayaDedicated, EachMakerWritesInItsOrder) {
  const std::vector<std::pair<Unit, UnitProperty>> kOperator = {{Unit::运营商标签, P::Text}};
  const std::vector<std::pair<Unit, UnitProperty>> kMaker = {{Unit::生产厂家标签, P::Text}};
  const std::vector<std::pair<Unit, UnitProperty>> kMoved = {{Unit::时间框, P::Left}};
  const std::vector<std::pair<Unit, UnitProperty>> kWidened = {{Unit::时间框, P::Left},
                                                               {Unit::时间框, P::Width}};
  const std::vector<std::pair<Unit, UnitProperty>> kSevenTexts(kEightTexts.begin() + 1,
                                                               kEightTexts.end());
  EXPECT_EQ(BranchChanges(kGospell, GospellImage()), kEightTexts);
  EXPECT_EQ(BranchChanges(kHuangshi, HuangshiImage()),
            Joined(kMaker, kOperator, kMoved, kBlockSteps, kSevenTexts));
  // The application is 0x97DB9 bytes long, so the probed byte 04 is its very last one and must
  // still be found.
  EXPECT_EQ(BranchChanges(kZhuoyi, ZhuoyiImage(Application(0x97DB9, {{0x97DB9, {0x04}}}))),
            Joined(kOperator, kWidened, kBlockSteps, kMaker, kSevenTexts));
  EXPECT_EQ(BranchChanges(kTiancheng, TianchengImage()),
            Joined(kEightTexts, kOperator, kMoved, kBlockSteps));
}

// Huangshi and Tiancheng set the left edge but not the width. In a fresh window the width
// therefore stays 72, and after a Zhuoyi run it stays 106. Two windows are needed because the
// first must not have seen a Zhuoyi image.
TEST(HuayaDedicated, DateBoxKeepsTheWidthItLastGot) {
  CreatedWindow fresh;
  fresh.Identify(HuangshiImage());
  EXPECT_EQ(fresh.units().State(Unit::时间框).width, 72);
  fresh.Identify(TianchengImage());
  EXPECT_EQ(fresh.units().State(Unit::时间框).width, 72);

  TempDir dir;
  CurrentFolder here(dir.path());
  CreatedWindow widened;
  // An empty application is enough here, since the widening does not depend on a matching board.
  widened.Identify(ZhuoyiImage({}));
  EXPECT_EQ(widened.units().State(Unit::时间框).width, 106);
  for (const Bytes& image : {HuangshiImage(), TianchengImage()}) {
    widened.Identify(image);
    EXPECT_EQ(widened.units().State(Unit::时间框).left, 384);
    EXPECT_EQ(widened.units().State(Unit::时间框).width, 106);
  }
}

// One application and the board texts it leads to; an empty tuner means that no probe row matches.
struct ProbeCase {
  const char* name;
  Bytes application;
  const char* tuner;
  const char* crystals;
};

void PrintTo(const ProbeCase& c, std::ostream* os) {
  *os << c.name;
}

class HuayaZhuoyiProbeTest : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(HuayaZhuoyiProbeTest, TheApplicationNamesTheBoard) {
  const ProbeCase& c = GetParam();
  TempDir dir;
  CurrentFolder here(dir.path());
  CreatedWindow window;
  window.Identify(ZhuoyiImage(c.application));
  ASSERT_EQ(window.units().GetText(Unit::机型标签), kZhuoyi);
  ExpectTexts(window.units(), kBlockTexts);
  // The tuner doubles as the flag for a match, so it must be an empty string and not null when no
  // row holds. The maker text below is expected either way, whereas the decoder, demodulator and
  // panel texts need a match.
  const bool matched = *c.tuner != '\0';
  ExpectTexts(window.units(), {{Unit::生产厂家标签, "华亚山寨机卓异专用文件"},
                               {Unit::视频解码框, matched ? "HTV903" : ""},
                               {Unit::视频解码标签, matched ? "华亚" : ""},
                               {Unit::信号解调框, matched ? "1108" : ""},
                               {Unit::信号解调标签, matched ? "中天联科" : ""},
                               {Unit::高频头框, c.tuner},
                               {Unit::晶振数量框, c.crystals},
                               {Unit::面板芯数框, matched ? "十芯" : ""}});
  // The file and the copy in the context must both equal the application byte for byte, whether or
  // not a row matched.
  EXPECT_EQ(ReadWholeFile(dir.path() + "/" + kFileName), c.application);
  EXPECT_EQ(window.context.unpacked_application, c.application);
}

// Byte 07 at 0x97DB5 gives tuner 5810 and is tested first, so it wins even when 0x97DB9 holds 04.
// Otherwise 0x97DB9 decides: 04 gives 5812 with two crystals, 1B gives 5812 with one, and 05
// matches nothing. An application of 0x97DB4 bytes ends one byte before the first probed position.
INSTANTIATE_TEST_SUITE_P(
    Rows, HuayaZhuoyiProbeTest,
    ::testing::Values(ProbeCase{"Z1WinsOverZ2",
                                Application(0x98000, {{0x97DB5, {0x07}}, {0x97DB9, {0x04}}}),
                                "5810", "单晶"},
                      ProbeCase{"Z2", Application(0x98000, {{0x97DB9, {0x04}}}), "5812", "双晶"},
                      ProbeCase{"Z3", Application(0x98000, {{0x97DB9, {0x1B}}}), "5812", "单晶"},
                      ProbeCase{"NoRow", Application(0x98000, {{0x97DB9, {0x05}}}), "", ""},
                      ProbeCase{"ShorterThanTheFirstPosition", Application(0x97DB4, {}), "", ""},
                      ProbeCase{"NothingUnpacked", Bytes{}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HuayaDedicated, FailedSaveLeavesTheBoardUnnamed) {
  TempDir dir;
  CurrentFolder here(dir.path());
  // A folder with the file's name makes the save fail. The application holds 07 at 0x97DB5, which
  // would otherwise give tuner 5810, so the empty board texts show that the probe depends on the
  // save.
  fs::create_directory(kFileName);
  CreatedWindow window;
  window.Identify(ZhuoyiImage(Application(0x98000, {{0x97DB5, {0x07}}})));
  ExpectTexts(window.units(), kBlockTexts);
  ExpectTexts(window.units(), {{Unit::生产厂家标签, "华亚山寨机卓异专用文件"},
                               {Unit::视频解码框, ""},
                               {Unit::高频头框, ""},
                               {Unit::晶振数量框, ""}});
  EXPECT_TRUE(fs::is_directory(kFileName));
  // The one entry is the blocking folder itself: the failed save leaves no other file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace tavrin
