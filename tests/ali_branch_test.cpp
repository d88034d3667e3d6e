/*
 * Compares what the ALi branch puts into the unit model with expected values, for images built in
 * memory. AliImage makes a zero-filled image with chosen bytes and the signature, and Identify
 * runs on it in a CreatedWindow, after which texts, visibility and position are read from the
 * units. The order of writes is tested apart: RecordedBranch runs RunAliBranch once more with a
 * recorder attached, and the expected list is put together from HeaderWrites, kRowWrites and the
 * block fields. The last test reads the fields from a dump of the units.
 */
#include "identify/ali_branch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "identify/identify_firmware.h"
#include "support/test_images.h"
#include "support/unit_checks.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

using testing::CreatedWindow;
using testing::Expected;
using testing::ExpectTexts;
using testing::ImageCase;
using testing::MakeImage;
using testing::Patch;

constexpr const char* kScheme = "阿里 M3330+1108组合方案";
constexpr long long kOneMegabyte = 0x100000;
constexpr long long kTwoMegabytes = 0x200000;
// Positions count from 1, as in the patches: position 0x35081 is image[0x35080]. The platform byte
// stands there, the maker at 0x35082 and the model at 0x35085.
constexpr long long kBlock =
    0x35081;  // platform, maker, hardware (2), model, serial (4), loader (2)
constexpr long long kSoftware = 0x35481;  // software (2), day number (2)
constexpr long long kFrequency = 0x3548C;
constexpr long long kSymbolRate = 0x35490;

const Bytes kSignature = BytesFromHex("E3 00 00 10");

// An ALi image of `length` zero bytes with the patches written over it.
Bytes AliImage(long long length, std::initializer_list<Patch> patches) {
  Bytes image = MakeImage(length, patches);
  // The signature goes in last, so patches at positions 1 to 4 would be lost, and the image must
  // be long enough to hold it.
  std::copy(kSignature.begin(), kSignature.end(), image.begin());
  return image;
}

const auto B = [](const char* hex) { return BytesFromHex(hex); };

// What a matching row writes; empty means left empty.
using Receiver = testing::RowTexts;

// The scheme name is expected even from Seen({}), where the branch has run but no row matched.
Expected Seen(const Receiver& r) {
  Expected expected = testing::FamilyRowTexts({"M3330", "阿里", "1118", "中天联科"}, r);
  expected.emplace(expected.begin(), Unit::机型标签, kScheme);
  return expected;
}

class AliRowTest : public ::testing::TestWithParam<testing::ImageCase> {};

TEST_P(AliRowTest, NamesTheReceiverOfTheFirstMatchingRow) {
  CreatedWindow window;
  window.Identify(GetParam().image);
  ExpectTexts(window.units(), GetParam().expected);
}

// Stays below kSignature: AliImage copies the signature while this constant is initialised, and
// constants of one file are initialised from top to bottom.
const Bytes kRow8Image =
    AliImage(kTwoMegabytes, {{0x09, B("00 08 00 00")}, {0x105, B("18 14 02 FE 2F 2B")}});
const Receiver kRow9 = {"航天", "夏普6306", "双晶", "十一芯", "此文件可用于艾雷特ALT600A"};

// The plain cases give rows 1 to 6 a 1 MB image and rows 7 to 9 a 2 MB one; the bytes of rows 6, 8
// and 9 are also tried in the other size, where they must match nothing. Both fingerprints of a
// row have to fit: rows 1 and 2 share 18 14 at 0x105 and differ at 0x1E9, so 70 27 there matches
// neither. Of rows 3 and 5 the earlier wins when the bytes fit both. Row 9 is tried separately and
// writes over row 8.
INSTANTIATE_TEST_SUITE_P(
    Rows, AliRowTest,
    ::testing::Values(
        ImageCase{"Row1", AliImage(kOneMegabyte, {{0x105, B("18 14")}, {0x1E9, B("50 27")}}),
                  Seen({"高斯贝尔", "AV2020", "三晶", "十四芯"})},
        ImageCase{"Row2", AliImage(kOneMegabyte, {{0x105, B("18 14")}, {0x1E9, B("60 27")}}),
                  Seen({"高斯贝尔", "AV2020", "单晶", "十四芯"})},
        ImageCase{"FirstFingerprintOnly",
                  AliImage(kOneMegabyte, {{0x105, B("18 14")}, {0x1E9, B("70 27")}}), Seen({})},
        ImageCase{"Row3", AliImage(kOneMegabyte, {{0x105, B("1C 13")}, {0x10D, B("7E 92")}}),
                  Seen({"天诚", "5812", "双晶", "十芯"})},
        ImageCase{"Row3BeforeRow5",
                  AliImage(kOneMegabyte, {{0x105, B("1C 13 00 3E")}, {0x10D, B("7E 92")}}),
                  Seen({"天诚", "5812", "双晶", "十芯"})},
        ImageCase{"Row4", AliImage(kOneMegabyte, {{0x105, B("1C 13")}, {0x10D, B("92 96")}}),
                  Seen({"皇视", "AV2020", "单晶", "十芯"})},
        ImageCase{"Row5", AliImage(kOneMegabyte, {{0x105, B("1C 13 00 3E")}}),
                  Seen({"中国星", "5812", "单晶", "六芯"})},
        ImageCase{"Row6", AliImage(kOneMegabyte, {{0x105, B("1C 14 01 FE")}}),
                  Seen({"深圳知音", "MX2119", "三晶", "十二芯"})},
        ImageCase{"Row6BytesInATwoMegabyteImage",
                  AliImage(kTwoMegabytes, {{0x105, B("1C 14 01 FE")}}), Seen({})},
        ImageCase{"Row7", AliImage(kTwoMegabytes, {{0x0A, B("02 00")}, {0x1EE, B("46 04")}}),
                  Seen({"高斯贝尔", "5812", "三晶", "十四芯"})},
        ImageCase{"Row8", kRow8Image,
                  Seen({"神州电子", "夏普6306", "双晶", "十四芯",
                        "机器型号：神州电子SABSS-28037OI"})},
        ImageCase{"Row8BytesInAOneMegabyteImage",
                  AliImage(kOneMegabyte,
                           {{0x09, B("00 08 00 00")}, {0x105, B("18 14 02 FE 2F 2B")}}),
                  Seen({})},
        ImageCase{"Row9", AliImage(kTwoMegabytes, {{kBlock + 1, B("0B 00 04 02")}}), Seen(kRow9)},
        ImageCase{"Row9ReplacesRow8",
                  [] {
                    Bytes image = kRow8Image;
                    const Bytes keys = B("0B 00 04 02");
                    // begin() + kBlock is position kBlock + 1, the maker byte, where the Row9 case
                    // has its patch. Row 8's bytes stay, so both rows match and row 9's texts must
                    // be the ones left.
                    std::copy(keys.begin(), keys.end(), image.begin() + kBlock);
                    return image;
                  }(),
                  Seen(kRow9)},
        ImageCase{"Row9OtherModel", AliImage(kTwoMegabytes, {{kBlock + 1, B("0B 00 04 03")}}),
                  Seen({})},
        ImageCase{"Row9KeysInAOneMegabyteImage",
                  AliImage(kOneMegabyte, {{kBlock + 1, B("0B 00 04 02")}}), Seen({})},
        // Under 2 MB, but the bytes from position 2 repeat at 0x100002.
        ImageCase{"MirroredImageTakesTheTwoMegabyteRows",
                  AliImage(kOneMegabyte + 0x10,
                           {{kBlock + 1, B("0B 00 04 02")}, {0x100002, B("00 00 10 00")}}),
                  Seen(kRow9)},
        // The second fingerprint of row 1 runs past the end by one byte.
        ImageCase{"FingerprintCutByTheEnd",
                  AliImage(0x1E9, {{0x105, B("18 14")}, {0x1E9, B("50")}}), Seen({})},
        ImageCase{"ImageEndsBeforeTheBlock",
                  AliImage(kBlock - 1, {{0x105, B("1C 13")}, {0x10D, B("7E 92")}}),
                  Seen({"天诚", "5812", "双晶", "十芯"})}),
    [](const auto& info) { return std::string(info.param.name); });

// A 1 MB image with a value in every block field and no row.
Bytes FullBlockImage() {
  return AliImage(kOneMegabyte, {{kBlock, B("01 12 00 04 05 DE AD BE EF 01 02")},
                                 {kSoftware, B("03 04 D9 0A")},
                                 {kFrequency, B("2E 40")},
                                 {kSymbolRate, B("70 80")}});
}

// The labels show the known codes in decimal: 0x2E40 is 11840 and 0x7080 is 28800. The day number
// 0xD90A is 55562, a Modified Julian Date counted from 17 November 1858, which falls on 1 January
// 2011.
TEST(AliBranch, ShowsTheWholeParameterBlock) {
  CreatedWindow window;
  window.Identify(FullBlockImage());
  ExpectTexts(window.units(), {{Unit::平台框, "01"},
                               {Unit::运营商标签, "村村通平台"},
                               {Unit::制造商框, "12"},
                               {Unit::硬件框, "0004"},
                               {Unit::型号框, "05"},
                               {Unit::序列号框, "DEADBEEF"},
                               {Unit::版本框, "0102"},
                               {Unit::软件框, "0304"},
                               {Unit::时间代码框, "D90A"},
                               {Unit::时间框, "20110101"},
                               {Unit::下行频率框, "2E40"},
                               {Unit::频率标签, "11840"},
                               {Unit::下行符号率框, "7080"},
                               {Unit::符号率标签, "28800"},
                               {Unit::极化框, ""},
                               {Unit::编辑框1, ""}});
}

// The codes are one above the known ones. A plain conversion would show 0x2E41 as 11841, but the
// label must stay empty, while the code fields still show their bytes.
TEST(AliBranch, GivesTextsOnlyToTheKnownCodes) {
  CreatedWindow window;
  window.Identify(AliImage(
      kOneMegabyte, {{kBlock, B("02")}, {kFrequency, B("2E 41")}, {kSymbolRate, B("70 81")}}));
  ExpectTexts(window.units(), {{Unit::平台框, "02"},
                               {Unit::运营商标签, ""},
                               {Unit::下行频率框, "2E41"},
                               {Unit::频率标签, ""},
                               {Unit::下行符号率框, "7081"},
                               {Unit::符号率标签, ""}});
}

// The image stops one byte short of the block, so the fields get no bytes. The date box is still
// filled: a missing day number counts as 0, which is 17 November 1858.
TEST(AliBranch, ImageEndingBeforeTheBlockShowsEmptyFields) {
  CreatedWindow window;
  window.Identify(AliImage(kBlock - 1, {}));
  ExpectTexts(window.units(), {{Unit::平台框, ""},
                               {Unit::制造商框, ""},
                               {Unit::硬件框, ""},
                               {Unit::序列号框, ""},
                               {Unit::软件框, ""},
                               {Unit::版本框, ""},
                               {Unit::下行频率框, ""},
                               {Unit::下行符号率框, ""},
                               {Unit::时间代码框, ""},
                               {Unit::时间框, "18581117"}});
}

TEST(AliBranch, ShowsSixFamilyUnitsAndMovesTheDateBoxOnly) {
  CreatedWindow window;
  // Differs from the 72 seen in the dump test, so that a width written by the branch would show.
  window.units().SetWidth(Unit::时间框, 106);
  window.Identify(FullBlockImage());
  const UnitModel& units = window.units();
  for (Unit unit : kFamilySpecificUnits) {
    const bool shown = unit == Unit::下行频率框 || unit == Unit::下行频率标签 ||
                       unit == Unit::下行符号率框 || unit == Unit::下行符号率标签 ||
                       unit == Unit::时间代码框 || unit == Unit::年月日标签;
    EXPECT_EQ(units.State(unit).visible, shown) << UnitName(unit);
  }
  EXPECT_EQ(units.State(Unit::时间框).left, 480);
  EXPECT_EQ(units.State(Unit::时间框).width, 106);
  EXPECT_FALSE(units.State(Unit::导入备份按钮).enabled);
}

std::vector<std::pair<Unit, UnitProperty>> TextWrites(std::initializer_list<Unit> units) {
  std::vector<std::pair<Unit, UnitProperty>> writes;
  for (Unit unit : units) writes.emplace_back(unit, UnitProperty::Text);
  return writes;
}

// What a matching row writes, in its order.
const std::initializer_list<Unit> kRowWrites = {
    Unit::生产厂家标签, Unit::视频解码框, Unit::视频解码标签, Unit::信号解调框,
    Unit::信号解调标签, Unit::高频头框,   Unit::晶振数量框,   Unit::面板芯数框,
};

// Records one more run of the branch over an image identified before, so that the
// size verdict stands in 文件大小标签 as in a run.
std::vector<std::pair<Unit, UnitProperty>> RecordedBranch(Bytes image) {
  // The first run is over before the recorder is attached, so only the second is recorded. It
  // writes the same values again, and the expected lists hold only because the model reports such
  // writes too.
  CreatedWindow window;
  window.Identify(std::move(image));
  testing::ChangeRecorder recorder(window.units());
  RunAliBranch(window.context);
  return recorder.changes();
}

// The writes that come before the branch needs the size verdict: six units made visible, the date
// box moved, then the downlink texts.
std::vector<std::pair<Unit, UnitProperty>> HeaderWrites() {
  std::vector<std::pair<Unit, UnitProperty>> writes;
  for (Unit unit : {Unit::下行频率框, Unit::下行频率标签, Unit::下行符号率框, Unit::下行符号率标签,
                    Unit::时间代码框, Unit::年月日标签}) {
    writes.emplace_back(unit, UnitProperty::Visible);
  }
  writes.emplace_back(Unit::时间框, UnitProperty::Left);
  for (auto write :
       TextWrites({Unit::下行频率框, Unit::频率标签, Unit::下行符号率框, Unit::符号率标签})) {
    writes.push_back(write);
  }
  return writes;
}

void Append(std::vector<std::pair<Unit, UnitProperty>>& to,
            std::vector<std::pair<Unit, UnitProperty>> writes) {
  to.insert(to.end(), writes.begin(), writes.end());
}

TEST(AliBranch, OneMegabyteImageWritesInTheFixedOrder) {
  Bytes image = FullBlockImage();
  // Row 1's fingerprints, 18 14 at 0x105 and 50 27 at 0x1E9, each position less one as an index.
  // The row's writes then fall between the downlink and the day number.
  image[0x105 - 1] = 0x18;
  image[0x106 - 1] = 0x14;
  image[0x1E9 - 1] = 0x50;
  image[0x1EA - 1] = 0x27;
  auto expected = HeaderWrites();
  Append(expected, TextWrites(kRowWrites));
  Append(expected,
         TextWrites({Unit::时间代码框, Unit::时间框, Unit::平台框, Unit::运营商标签, Unit::制造商框,
                     Unit::硬件框, Unit::型号框, Unit::序列号框, Unit::软件框, Unit::版本框}));
  EXPECT_EQ(RecordedBranch(image), expected);
}

TEST(AliBranch, TwoMegabyteImageTriesTheSeparateRowBetweenMakerAndHardware) {
  Bytes image = kRow8Image;
  const Bytes block = B("01 0B 00 04 02");
  // Starts at position kBlock: platform 01, maker 0B, hardware 00 04, model 02. The last three are
  // row 9's keys, and row 8's bytes are still in the image, so the row texts are written twice:
  // after the downlink, and again once the maker is shown.
  std::copy(block.begin(), block.end(), image.begin() + kBlock - 1);
  image[kFrequency - 1] = 0x2E;
  image[kFrequency] = 0x40;
  image[kSymbolRate - 1] = 0x70;
  image[kSymbolRate] = 0x80;
  auto expected = HeaderWrites();
  Append(expected, TextWrites(kRowWrites));
  Append(expected, TextWrites({Unit::机器型号标签, Unit::时间代码框, Unit::时间框, Unit::平台框,
                               Unit::运营商标签, Unit::制造商框}));
  Append(expected, TextWrites(kRowWrites));
  Append(expected, TextWrites({Unit::机器型号标签, Unit::硬件框, Unit::型号框, Unit::序列号框,
                               Unit::软件框, Unit::版本框}));
  EXPECT_EQ(RecordedBranch(image), expected);
}

TEST(AliBranch, WithoutASizeVerdictStopsAfterTheDownlink) {
  CreatedWindow window;
  // Set directly, without Identify, so 文件大小标签 holds no verdict. The block is full, so the field
  // writes are absent for want of the verdict and not of bytes.
  window.context.loaded_file_data = FullBlockImage();
  testing::ChangeRecorder recorder(window.units());
  RunAliBranch(window.context);
  EXPECT_EQ(recorder.changes(), HeaderWrites());
}

TEST(AliBranch, DumpUnitsShowsTheAliFields) {
  using Line = testing::DumpedLine;
  std::map<std::string, Line> units = testing::DumpedUnits(FullBlockImage(), "ali.abs");
  ASSERT_EQ(units.size(), 66u);  // the file's header line and the 65 units
  // name, visible, enabled, left, top, width, text
  EXPECT_EQ(units["时间框"], (Line{"时间框", "1", "1", "480", "80", "72", "20110101"}));
  EXPECT_EQ(units["机型标签"].back(), kScheme);
  EXPECT_EQ(units["文件大小标签"].back(), "所打开文件大小为1兆文件");
  EXPECT_EQ(units["下行频率框"][1], "1");
  EXPECT_EQ(units["下行频率框"].back(), "2E40");
  EXPECT_EQ(units["频率标签"].back(), "11840");
  EXPECT_EQ(units["时间代码框"][1], "1");
  EXPECT_EQ(units["时间代码框"].back(), "D90A");
  EXPECT_EQ(units["极化框"][1], "0");
  EXPECT_EQ(units["序列号框"].back(), "DEADBEEF");
}

}  // namespace
}  // namespace tavrin
