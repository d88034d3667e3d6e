#include "identify/avl_branches.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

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

constexpr const char* kSingleMode = "中天联科单模 AVL1118方案";
constexpr const char* kDualMode = "中天联科双模 AVL1118+3103组合";

constexpr long long kMaker = 0x1FF2F;
constexpr long long kHardware = 0x1FF4F;
constexpr long long kModel = 0x1FF6F;
constexpr long long kSerial = 0x1FF8F;
constexpr long long kSoftware = 0x1FFAF;
constexpr long long kVersion = 0x20061;
constexpr long long kDate = 0x20081;  // year, a byte not read, month, a byte not read, day
constexpr long long kDualModeByte = 0x338;
constexpr long long kLength = 0x20100;  // past every field

const Bytes kSignature = BytesFromHex("24 1A 00 02 40");

// The bytes of an ASCII text, no terminator.
Bytes Ascii(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// An AVL1118 image of `length` zero bytes; the byte at 0x338 decides the mode (0 is
// single mode).
Bytes AvlImage(std::uint8_t mode_byte, std::initializer_list<Patch> patches,
               long long length = kLength) {
  Bytes image = MakeImage(length, patches);
  std::copy(kSignature.begin(), kSignature.end(), image.begin());
  if (length >= kDualModeByte) image[kDualModeByte - 1] = mode_byte;
  return image;
}

// What the maker dispatch and the maker's row write.
using Chipset = testing::Receiver;

Chipset Single(const char* maker, const char* tuner, const char* crystals, const char* panel) {
  return {maker, "1118", "中天联科", "1118", "中天联科", tuner, crystals, panel};
}

Chipset Dual(const char* maker, const char* tuner, const char* crystals, const char* panel) {
  return {maker, "1118", "中天联科", "1118+3103", "中天联科+海尔", tuner, crystals, panel};
}

struct MakerCase {
  const char* name;
  std::uint8_t mode_byte;
  const char* maker;
  const char* hardware;
  const char* model;
  Chipset expected;
};

void PrintTo(const MakerCase& c, std::ostream* os) {
  *os << c.name;
}

class AvlMakerTest : public ::testing::TestWithParam<MakerCase> {};

TEST_P(AvlMakerTest, NamesTheMakerAndTriesItsOneRow) {
  const MakerCase& c = GetParam();
  CreatedWindow window;
  window.Identify(AvlImage(
      c.mode_byte,
      {{kMaker, Ascii(c.maker)}, {kHardware, Ascii(c.hardware)}, {kModel, Ascii(c.model)}}));
  const UnitModel& units = window.units();
  EXPECT_EQ(units.GetText(Unit::机型标签), c.mode_byte == 0 ? kSingleMode : kDualMode);
  const Chipset& e = c.expected;
  ExpectTexts(units, testing::ReceiverTexts(e));
  // The texts the keys come from are shown whatever matched.
  ExpectTexts(units, {{Unit::制造商框, c.maker},
                      {Unit::硬件框, c.hardware},
                      {Unit::型号框, c.model},
                      {Unit::平台框, "01"},
                      {Unit::运营商标签, "村村通平台"}});
}

INSTANTIATE_TEST_SUITE_P(
    Makers, AvlMakerTest,
    ::testing::Values(
        MakerCase{"Single03", 0x00, "03", "1003", "07", Single("天诚", "5812", "单晶", "五芯")},
        MakerCase{"Single03OtherModel", 0x00, "03", "1003", "08", {"天诚"}},
        MakerCase{"Single08", 0x00, "0x08", "0x65", "0x01",
                  Single("通达", "AV2020", "单晶", "十芯")},
        MakerCase{"Single08OtherModel", 0x00, "0x08", "0x65", "0x02", {"通达"}},
        MakerCase{"Single08OtherHardware", 0x00, "0x08", "0x66", "0x01", {"通达"}},
        MakerCase{"SingleFF", 0x00, "0xFF", "0xFF", "0xFF",
                  Single("通达", "AV2020", "单晶", "五芯")},
        MakerCase{"SingleFFOtherModel", 0x00, "0xFF", "0xFF", "0xFE", {"通达"}},
        // Another maker's keys do not count under this maker.
        MakerCase{"SingleFFWithKeysOf08", 0x00, "0xFF", "0x65", "0x01", {"通达"}},
        MakerCase{"SingleUnknownMaker", 0x00, "0x09", "0x65", "0x01", {}},
        MakerCase{"SingleMakerCaseMatters", 0x00, "0X08", "0x65", "0x01", {}},
        MakerCase{"Dual08WithE0", 0xE0, "0x08", "0x65", "", Dual("通达", "AV2026", "单晶", "六芯")},
        // The model text is no key of this row, only the byte at 0x338.
        MakerCase{"Dual08With98", 0x98, "0x08", "0x65", "0x01", {"通达"}},
        MakerCase{"Dual08WithF8", 0xF8, "0x08", "0x65", "0x01", {"通达"}},
        MakerCase{"Dual08OtherHardware", 0xE0, "0x08", "0x66", "", {"通达"}},
        MakerCase{"DualFF", 0xF8, "0xFF", "0xFF", "0xFF", Dual("通达", "AV2020", "单晶", "五芯")},
        MakerCase{"DualFFOtherHardware", 0xF8, "0xFF", "0xFE", "0xFF", {"通达"}},
        MakerCase{"Dual03IsNoMaker", 0x98, "03", "1003", "07", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A single-mode image with a value in every field.
Bytes FullBlockImage() {
  return AvlImage(0x00, {{kMaker, Ascii("0x08")},
                         {kHardware, Ascii("0x65")},
                         {kModel, Ascii("0x01")},
                         {kSerial, Ascii("SN12345678")},
                         {kSoftware, Ascii("V1.2")},
                         {kVersion, Ascii("1003")},
                         {kDate, Ascii("2010-07-30")}});
}

TEST(AvlBranch, ShowsTheTextFields) {
  CreatedWindow window;
  window.Identify(FullBlockImage());
  // The serial fills its ten bytes; the date's separators lie outside its pieces.
  ExpectTexts(window.units(), {{Unit::制造商框, "0x08"},
                               {Unit::硬件框, "0x65"},
                               {Unit::型号框, "0x01"},
                               {Unit::序列号框, "SN12345678"},
                               {Unit::软件框, "V1.2"},
                               {Unit::版本框, "1003"},
                               {Unit::时间框, "2010年07月30日"},
                               {Unit::时间代码框, ""},
                               {Unit::下行频率框, ""}});
}

class AvlFieldTest : public ::testing::TestWithParam<testing::ImageCase> {};

TEST_P(AvlFieldTest, ShowsTheBytesOfTheFieldUpToItsFirstZero) {
  CreatedWindow window;
  window.Identify(GetParam().image);
  ExpectTexts(window.units(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, AvlFieldTest,
    ::testing::Values(
        // The byte after a full maker field is not part of it, so the maker is known.
        ImageCase{"MakerFillsItsWidth",
                  AvlImage(0x00, {{kMaker, Ascii("0x08Z")}}),
                  {{Unit::制造商框, "0x08"}, {Unit::生产厂家标签, "通达"}}},
        ImageCase{"SerialStartsWithZero",
                  AvlImage(0x00, {{kSerial, BytesFromHex("00 41 42 43")}}),
                  {{Unit::序列号框, ""}}},
        ImageCase{"ShortDatePiecesAreNotPadded",
                  AvlImage(0x00, {{kDate, Ascii("2011-1")}, {kDate + 7, Ascii("-5")}}),
                  {{Unit::时间框, "2011年1月5日"}}},
        ImageCase{"EmptyDate", AvlImage(0x00, {}), {{Unit::时间框, "年月日"}}},
        ImageCase{"DatePiecesFillTheirWidth",
                  AvlImage(0x00, {{kDate, Ascii("2011X12Y456")}}),
                  {{Unit::时间框, "2011年12月45日"}}},
        // Bytes that are no GBK character stand out and leave the rest readable: a
        // lead byte before ASCII, a lead byte at the end, 0xFF. 0x80 is the euro sign
        // of code page 936.
        ImageCase{
            "BytesThatAreNoGbk",
            AvlImage(0x00, {{kHardware, BytesFromHex("81 30 FF 41")},
                            {kModel, BytesFromHex("30 78 31 81")},
                            {kSoftware, BytesFromHex("80 41")}}),
            {{Unit::硬件框, "\uFFFD0\uFFFDA"}, {Unit::型号框, "0x1\uFFFD"}, {Unit::软件框, "€A"}}},
        ImageCase{"GbkChineseText",
                  AvlImage(0x00, {{kSerial, BytesFromHex("CC EC B3 CF 41 00")},
                                  {kVersion, BytesFromHex("D6 D0 B9 FA")}}),
                  {{Unit::序列号框, "天诚A"}, {Unit::版本框, "中国"}}},
        // A character that the end of its field cuts shows as the stand-in.
        ImageCase{"CharacterCutByTheWidth",
                  AvlImage(0x00, {{kSoftware, BytesFromHex("41 CC EC B3 CF")}}),
                  {{Unit::软件框, "A天\uFFFD"}}},
        ImageCase{"ImageEndsBeforeTheMakerField",
                  AvlImage(0x00, {}, kMaker - 1),
                  {{Unit::机型标签, kSingleMode},
                   {Unit::平台框, "01"},
                   {Unit::运营商标签, "村村通平台"},
                   {Unit::制造商框, ""},
                   {Unit::生产厂家标签, ""},
                   {Unit::硬件框, ""},
                   {Unit::型号框, ""},
                   {Unit::序列号框, ""},
                   {Unit::软件框, ""},
                   {Unit::版本框, ""},
                   {Unit::时间框, "年月日"}}},
        ImageCase{"ImageEndsInsideTheSerial",
                  AvlImage(0x00, {{kMaker, Ascii("03")}, {kSerial, Ascii("SN123")}}, kSerial + 2),
                  {{Unit::制造商框, "03"},
                   {Unit::生产厂家标签, "天诚"},
                   {Unit::序列号框, "SN1"},
                   {Unit::软件框, ""},
                   {Unit::时间框, "年月日"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AvlBranch, WritesInTheFixedOrder) {
  for (const AvlMakerTable* table : {&AvlSingleModeMakers(), &AvlDualModeMakers()}) {
    CreatedWindow window;
    // Maker 0xFF with its keys: the same row in both modes.
    window.context.loaded_file_data = AvlImage(
        0x00, {{kMaker, Ascii("0xFF")}, {kHardware, Ascii("0xFF")}, {kModel, Ascii("0xFF")}});
    testing::ChangeRecorder recorder(window.units());
    RunAvlBranch(window.context, *table);

    std::vector<std::pair<Unit, UnitProperty>> expected = {{Unit::时间框, UnitProperty::Left},
                                                           {Unit::时间框, UnitProperty::Width}};
    for (Unit unit : {Unit::平台框, Unit::运营商标签, Unit::制造商框, Unit::生产厂家标签,
                      Unit::视频解码框, Unit::视频解码标签, Unit::信号解调框, Unit::信号解调标签,
                      Unit::高频头框, Unit::晶振数量框, Unit::面板芯数框, Unit::硬件框,
                      Unit::型号框, Unit::序列号框, Unit::版本框, Unit::时间框, Unit::软件框}) {
      expected.emplace_back(unit, UnitProperty::Text);
    }
    EXPECT_EQ(recorder.changes(), expected);
  }
}

TEST(AvlBranch, DateBoxKeepsItsWidthForLaterImages) {
  CreatedWindow window;
  const auto place = [&] {
    const UnitState& box = window.units().State(Unit::时间框);
    return std::pair(box.left, box.width);
  };
  window.Identify(FullBlockImage());
  EXPECT_EQ(place(), std::pair(384, 92));
  // A Haier image moves the box but sets no width.
  window.Identify(MakeImage(0x200000, {{1, BytesFromHex("02 01 00 02 68 00 03")}}));
  EXPECT_EQ(place(), std::pair(480, 92));
  window.Identify(AvlImage(0xE0, {}));
  EXPECT_EQ(place(), std::pair(384, 92));
  // An ALi image, and one that reaches no branch.
  window.Identify(MakeImage(0x100000, {{1, BytesFromHex("E3 00 00 10")}}));
  EXPECT_EQ(place(), std::pair(480, 92));
  window.Identify(MakeImage(0x100000, {{1, BytesFromHex("0F 00 00 10")}}));
  EXPECT_EQ(window.units().GetText(Unit::机型标签), "澜启");
  EXPECT_EQ(place(), std::pair(394, 92));
}

TEST(AvlBranch, ChangesNoVisibilityOrButton) {
  CreatedWindow window;
  window.Identify(FullBlockImage());
  for (Unit unit : {Unit::时间代码框, Unit::年月日标签, Unit::下行频率框, Unit::极化框,
                    Unit::编辑框1, Unit::三字节框}) {
    EXPECT_FALSE(window.units().State(unit).visible) << UnitName(unit);
  }
  EXPECT_FALSE(window.units().State(Unit::导入备份按钮).enabled);
}

TEST(AvlBranch, DumpUnitsShowsTheAvlFields) {
  using Line = testing::DumpedLine;
  std::map<std::string, Line> units = testing::DumpedUnits(FullBlockImage(), "avl.bin");
  ASSERT_EQ(units.size(), 66u);  // the file's header line and the 65 units
  // name, visible, enabled, left, top, width, text
  EXPECT_EQ(units["时间框"], (Line{"时间框", "1", "1", "384", "80", "92", "2010年07月30日"}));
  EXPECT_EQ(units["机型标签"].back(), kSingleMode);
  EXPECT_EQ(units["制造商框"].back(), "0x08");
  EXPECT_EQ(units["生产厂家标签"].back(), "通达");
  EXPECT_EQ(units["高频头框"].back(), "AV2020");
  EXPECT_EQ(units["序列号框"].back(), "SN12345678");
  EXPECT_EQ(units["时间代码框"][1], "0");
}

}  // namespace
}  // namespace tavrin
