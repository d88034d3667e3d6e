/*
 * Checks how the genuine Huaya branch picks receiver texts from the hardware code and from
 * fingerprint bytes in the image, and how it shows the block around them. The table cases call
 * ShowHuayaGenuineIdentification with a ready code on a short image. The later tests run Identify
 * or the whole branch, so the code is read from the image itself. Expected texts are built from a
 * Receiver, to which IdentificationTexts adds the decoder and demodulator texts that the rows
 * share.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "identify/huaya_genuine_branch.h"
#include "support/huaya_images.h"
#include "support/test_images.h"
#include "support/unit_checks.h"

namespace tavrin {
namespace {

using testing::CreatedWindow;
using testing::Expected;
using testing::ExpectTexts;
using testing::HuayaImage;
using testing::HuayaScheme;
using testing::Patch;

// The F2 texts change at exactly this length: one byte less gives kPanasonicCopy, this length
// gives kChanghongCopy.
constexpr long long kTwoMegabytes = 2097152;
// The third and fourth bytes of the block, stored low byte first.
constexpr long long kHardwareCode = 0x3FE83;
// Long enough for every fingerprint, too short for the block.
constexpr long long kFingerprintsOnly = 0x11000;

const auto B = [](const char* hex) { return BytesFromHex(hex); };

// The fingerprint tests of the rows, first test "a", second "b".
const Patch kF1a{0x10025, B("70 63 DD F3")};
// Differs from kF5b just in the fifth byte, DC against A0. As both rows also share kF1a, that byte
// alone separates F1 from F5.
const Patch kF1b{0x10301, B("20 00 01 00 DC")};
const Patch kF5b{0x10301, B("20 00 01 00 A0")};
// Shared by F2 and F4, which differ in their second test. An image can satisfy both rows, and then
// F2 wins.
const Patch kF2a{0x10005, B("84 DE CA 55")};
const Patch kF2b{0x107A5, B("59 16 20 40")};
const Patch kF3a{0x10615, B("BB 69 0A FB")};
// Lies at the same position as kF1b but starts with 00 instead of 20, so F3 cannot hold together
// with F1 or F5.
const Patch kF3b{0x10301, B("00 01 00 00")};
const Patch kF4b{0x103A5, B("6F 30 E7 23")};
const Patch kT1{0x10A45, B("BE 71 0B B5")};
const Patch kT2{0x10B4D, B("2D 64 EA 4F")};
// T3 and T4 pair this place with kF1a, so the same first test serves hardware codes 0003 and 0004
// with different results.
const Patch kT3b{0x104D5, B("63 B6 E2 E7")};
const Patch kT4b{0x104D5, B("EE 7B AB 7F")};

// What a row writes besides the decoder and demodulator, which every row names alike;
// no maker means that no row wrote anything.
using Receiver = testing::RowTexts;

// With an empty Receiver the decoder and demodulator texts are expected to be empty too, not just
// the receiver's own.
Expected IdentificationTexts(const Receiver& r) {
  return testing::FamilyRowTexts({"HTV903", "华亚", "1108", "中天联科"}, r);
}

const Receiver kGenuine0007{"海信华亚正版机", "夏普6306", "单晶", "十二芯"};
const Receiver kDefault0003{"海信华亚正版机", "夏普6306", "单晶", "十四芯"};
const Receiver kPanasonicCopy{"松下王子华亚高仿机", "M88TS2020", "三晶", "十一芯"};
const Receiver kChanghongCopy{"长虹华亚高仿机", "M88TS2020", "三晶", "十二芯",
                              "机器型号：长虹数码CH920"};
const Receiver kTongda{"通达华亚高仿机", "M88TS2020", "双晶", "十二芯",
                       "型号：乾宸星9368-03 版号：Y33S-03AT"};

// One call of the table: the code is passed as text, and length is the image size in bytes, which
// matters for F2 and for fingerprints near the end.
struct RowCase {
  const char* name;
  const char* hardware_code;
  long long length;
  std::vector<Patch> fingerprints;
  Receiver expected;
};

void PrintTo(const RowCase& c, std::ostream* os) {
  *os << c.name;
}

class HuayaGenuineTableTest : public ::testing::TestWithParam<RowCase> {};

// The function is called directly on a new window, so a text that is expected empty proves that no
// row wrote it.
TEST_P(HuayaGenuineTableTest, WritesTheFirstRowThatHolds) {
  const RowCase& c = GetParam();
  CreatedWindow window;
  window.context.loaded_file_data = HuayaImage(HuayaScheme::Genuine, c.length, c.fingerprints);
  ShowHuayaGenuineIdentification(window.context, c.hardware_code);
  ExpectTexts(window.units(), IdentificationTexts(c.expected));
}

// Code 0007 ignores fingerprints, 0003 falls back to a default when no F row holds, and 0004 has T
// rows but no default. A row needs its whole fingerprint: in an image of 0x10A47 bytes, T1 at
// 0x10A45 would need four bytes but has three, so the search goes on to T3. Code 0700 is 0007 with
// its bytes swapped and matches nothing, like an empty code.
INSTANTIATE_TEST_SUITE_P(
    Rows, HuayaGenuineTableTest,
    ::testing::Values(
        RowCase{"G1WhateverTheFingerprints", "0007", kFingerprintsOnly, {kF1a, kF1b}, kGenuine0007},
        RowCase{"DefaultAlone", "0003", kFingerprintsOnly, {}, kDefault0003},
        RowCase{"F1FirstTestAloneLeavesTheDefault",
                "0003",
                kFingerprintsOnly,
                {kF1a, {0x10301, B("20 00 01 00 FF")}},
                kDefault0003},
        RowCase{"F1",
                "0003",
                kFingerprintsOnly,
                {kF1a, kF1b},
                {"卓异华亚高仿机", "M88TS2020", "双晶", "十二芯", "机器版号：PCB-900+TS2020"}},
        RowCase{"F2BelowTwoMegabytes", "0003", kTwoMegabytes - 1, {kF2a, kF2b}, kPanasonicCopy},
        RowCase{"F2OfTwoMegabytes", "0003", kTwoMegabytes, {kF2a, kF2b}, kChanghongCopy},
        RowCase{"F3",
                "0003",
                kFingerprintsOnly,
                {kF3a, kF3b},
                {"华亚高仿机", "M88TS2020", "双晶", "十一芯"}},
        RowCase{"F4",
                "0003",
                kFingerprintsOnly,
                {kF2a, kF4b},
                {"天诚华亚高仿机", "M88TS2020", "三晶", "十芯", "机器型号：TD-999GF"}},
        RowCase{"F2BeforeF4", "0003", kFingerprintsOnly, {kF2a, kF2b, kF4b}, kPanasonicCopy},
        RowCase{"F5ByTheFifthByte",
                "0003",
                kFingerprintsOnly,
                {kF1a, kF5b},
                {"三星华亚高仿机", "M88TS2020", "三晶", "十二芯",
                 "机器型号：三星高仿机 版号：ABS-5.8"}},
        RowCase{
            "T1",
            "0004",
            kFingerprintsOnly,
            {kT1},
            {"通达华亚高仿机", "M88TS2020", "双晶", "十二芯", "型号：炫彩9368-02 版号：Y33S-05CT"}},
        RowCase{"T2",
                "0004",
                kFingerprintsOnly,
                {kT2},
                {"通达华亚高仿机", "M88TS2020", "双晶", "十二芯", "机器版号：Y33S-03AT"}},
        RowCase{"T3", "0004", kFingerprintsOnly, {kF1a, kT3b}, kTongda},
        RowCase{"T4",
                "0004",
                kFingerprintsOnly,
                {kF1a, kT4b},
                {"长虹华亚高仿机", "M88TS2020", "双晶", "十二芯", "机器型号：长虹高仿S6800B"}},
        RowCase{"NoDefaultFor0004", "0004", kFingerprintsOnly, {kF2a, kF2b}, {}},
        // The image ends inside T1's bytes; T2 lies wholly past the end.
        RowCase{"FingerprintCutByTheEndFails", "0004", 0x10A47, {kT1, kF1a, kT3b}, kTongda},
        RowCase{"NoCode", "0700", kFingerprintsOnly, {kF1a, kF1b}, {}},
        RowCase{"EmptyCode", "", kFingerprintsOnly, {kF1a, kF1b}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HuayaGenuineBranch, ReadsTheHardwareCodeMostSignificantByteFirst) {
  // The stored bytes 03 00 become 0003 and 07 00 become 0007. The bytes 00 07 become 0700, which
  // has no row, so its texts stay empty.
  const std::vector<std::pair<const char*, Receiver>> cases = {
      {"03 00", kDefault0003}, {"07 00", kGenuine0007}, {"00 07", {}}};
  for (const auto& [bytes, receiver] : cases) {
    SCOPED_TRACE(bytes);
    CreatedWindow window;
    window.Identify(HuayaImage(HuayaScheme::Genuine, 0xE0000, {{kHardwareCode, B(bytes)}}));
    EXPECT_EQ(window.units().GetText(Unit::机型标签), "此文件用于华亚正版机或高仿机");
    ExpectTexts(window.units(), IdentificationTexts(receiver));
  }
}

TEST(HuayaGenuineBranch, ShowsTheBlockWithItsOwnDateAndSoftwareField) {
  CreatedWindow window;
  // The two dates differ, so showing 2010 proves that this branch reads 0x4B09D and not 0x3FF9D.
  // The software bytes 34 12 appear as 1234, second byte first.
  window.Identify(HuayaImage(HuayaScheme::Genuine, 0xE0000,
                             {{testing::kHuayaBlock, B("01 12 04 00 78 56 34 12 02 01 05")},
                              {0x3FF9D, B("19 99 12 31")},  // the knock-offs' date place
                              {0x4B09D, B("20 10 07 30")},
                              {0xDFF96, B("34 12")}}));
  const UnitModel& units = window.units();
  ExpectTexts(units, {{Unit::平台框, "01"},
                      {Unit::运营商标签, "村村通平台"},
                      {Unit::制造商框, "12"},
                      {Unit::硬件框, "0004"},
                      {Unit::序列号框, "12345678"},
                      {Unit::版本框, "0102"},
                      {Unit::型号框, "05"},
                      {Unit::时间框, "2010年07月30日"},
                      {Unit::软件框, "1234"}});
  ExpectTexts(units, IdentificationTexts({}));  // 0004 with no fingerprint
  EXPECT_EQ(units.State(Unit::时间框).left, 384);
  EXPECT_EQ(units.State(Unit::时间框).width, 106);
}

// The image is one byte short of two megabytes, yet the size label reports 2 MB. F2 must still
// give kPanasonicCopy, so its choice has to use the real byte count and not the label's verdict.
TEST(HuayaGenuineBranch, ChoosesTheF2TextsByByteCountNotBySizeVerdict) {
  // The bytes from position 2 repeat at 0x100002, so the verdict says 2 MB.
  CreatedWindow window;
  window.Identify(
      HuayaImage(HuayaScheme::Genuine, kTwoMegabytes - 1,
                 {{kHardwareCode, B("03 00")}, {0x100002, B("01 00 10 00")}, kF2a, kF2b}));
  EXPECT_EQ(window.units().GetText(Unit::文件大小标签), "所打开文件大小为2兆文件");
  ExpectTexts(window.units(), IdentificationTexts(kPanasonicCopy));
}

// The rows are written right after the hardware code field and before the model byte. For code
// 0003 the default goes out first and the matching F1 row then overwrites it, so its eight units
// appear twice in the record.
TEST(HuayaGenuineBranch, WritesTheRowsBetweenHardwareCodeAndModelByte) {
  CreatedWindow window;
  window.context.loaded_file_data = HuayaImage(
      HuayaScheme::Genuine, 0xE0000, {{testing::kHuayaBlock, B("01 12 03 00")}, kF1a, kF1b});
  testing::ChangeRecorder recorder(window.units());
  RunHuayaGenuineBranch(window.context);

  const std::vector<Unit> row = {Unit::生产厂家标签, Unit::视频解码框,   Unit::视频解码标签,
                                 Unit::信号解调框,   Unit::信号解调标签, Unit::高频头框,
                                 Unit::晶振数量框,   Unit::面板芯数框};
  // The date box is placed before any text is written, although its own text comes near the end.
  std::vector<std::pair<Unit, UnitProperty>> expected = {{Unit::时间框, UnitProperty::Left},
                                                         {Unit::时间框, UnitProperty::Width}};
  std::vector<Unit> texts = {Unit::平台框, Unit::运营商标签, Unit::制造商框, Unit::硬件框};
  texts.insert(texts.end(), row.begin(), row.end());  // the default
  // The decoder and demodulator texts are the same as in the default, and the second writes are
  // still recorded, so leaving them out as redundant would break this expectation.
  texts.insert(texts.end(), row.begin(), row.end());  // F1, with its model
  texts.push_back(Unit::机器型号标签);
  for (Unit unit : {Unit::型号框, Unit::序列号框, Unit::版本框, Unit::时间框, Unit::软件框})
    texts.push_back(unit);
  for (Unit unit : texts) expected.emplace_back(unit, UnitProperty::Text);
  EXPECT_EQ(recorder.changes(), expected);
  // The last write wins, so the label keeps F1's maker and not the default's.
  EXPECT_EQ(window.units().GetText(Unit::生产厂家标签), "卓异华亚高仿机");
}

}  // namespace
}  // namespace tavrin
