/*
 * Checks what the window shows for big and small Haier images: the receiver found from maker,
 * hardware code and code bytes, the remaining parameter fields, and the visibility and position of
 * units. Images are assembled from byte pieces at positions that count from 1 and mostly go
 * through Identify; one test calls RunHaierBranch directly to record the order of its writes. The
 * maker byte selects both the maker's name and the rows that are searched, and a row needs both
 * the hardware code and the code bytes to match. Cut images and a unit dump complete the checks.
 */
#include "identify/haier_branch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "identify/haier_tables.h"
#include "support/test_images.h"
#include "support/unit_checks.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

using testing::CreatedWindow;
using testing::MakeImage;

constexpr long long kTwoMegabytes = 0x200000;
// A 2 MB image with this start is a big Haier image whatever else it holds.
const Bytes kBigHaierStart = BytesFromHex("02 01 00 02 68 00 03");

// The three parts of the receiver lookup: one maker byte, two hardware bytes, and two code bytes
// that stand apart from them near the end of the block.
constexpr long long kMaker = 0x1FF02;
constexpr long long kHardware = 0x1FF03;
constexpr long long kCodeBytes = 0x1FF0D;

using testing::Expected;
using testing::ExpectTexts;

// Plants the three keys and nothing else of the block, so the receiver texts can depend only on
// them.
Bytes ChipsetImage(std::uint8_t maker, const char* hardware, const char* code) {
  return MakeImage(kTwoMegabytes, {{1, kBigHaierStart},
                                   {kMaker, {maker}},
                                   {kHardware, BytesFromHex(hardware)},
                                   {kCodeBytes, BytesFromHex(code)}});
}

using Chipset = testing::Receiver;

// The keys of one lookup and the receiver expected from it. Members left out of the receiver stand
// for empty texts.
struct ChipsetCase {
  const char* name;
  std::uint8_t maker;
  // This string and the code are also compared with box texts, so they are written as the boxes
  // show them: upper case, without spaces.
  const char* hardware;
  const char* code;
  Chipset expected;
};

// Lets GoogleTest print a failing case by its name instead of the struct's raw bytes.
void PrintTo(const ChipsetCase& c, std::ostream* os) {
  *os << c.name;
}

class HaierChipsetTest : public ::testing::TestWithParam<ChipsetCase> {};

TEST_P(HaierChipsetTest, NamesTheMakerAndChipSet) {
  const ChipsetCase& c = GetParam();
  CreatedWindow window;
  window.Identify(ChipsetImage(c.maker, c.hardware, c.code));
  EXPECT_EQ(window.units().GetText(Unit::机型标签), "大海尔 2023+1108组合");
  ExpectTexts(window.units(), testing::ReceiverTexts(c.expected));
  // The fields the keys come from are shown whether or not a row matched.
  EXPECT_EQ(window.units().GetText(Unit::硬件框), c.hardware);
  // The first code byte goes to 编辑框1 and the second to 编辑框2, so "0203" is shown as "02" and "03"
  // and is put together again here.
  EXPECT_EQ(window.units().GetText(Unit::编辑框1) + window.units().GetText(Unit::编辑框2), c.code);
}

// Keys 0001 and 0001 are tried under three makers: 03 gives a row with a model, 15 a different
// row, and 0C only the name 天诚, so rows are searched within the maker's own list. A failed lookup
// keeps the maker's name, an unknown maker 99 leaves even that empty, and F1 is the reverse, rows
// without a name. Under maker 12, code 0106 matches with hardware 0101 but not with 0201, so the
// two keys must come from the same row.
INSTANTIATE_TEST_SUITE_P(
    Rows, HaierChipsetTest,
    ::testing::Values(
        ChipsetCase{"ZhuoyiFirstRow",
                    0x12,
                    "0201",
                    "0203",
                    {"卓异", "2023E", "小海尔", "1108", "中天联科", "5812", "双晶", "十芯"}},
        ChipsetCase{"HaierRowWithModel",
                    0x03,
                    "0001",
                    "0001",
                    {"海尔", "2023", "大海尔", "1108", "中天联科", "夏普6306", "双晶", "十四芯",
                     "机器型号：海尔S30"}},
        ChipsetCase{"SameKeysNoRowUnderTiancheng", 0x0C, "0001", "0001", {"天诚"}},
        ChipsetCase{"SameKeysOtherRowUnderHuangshi",
                    0x15,
                    "0001",
                    "0001",
                    {"皇视", "2023", "大海尔", "1108", "中天联科", "夏普6306", "双晶", "十一芯"}},
        ChipsetCase{"UnknownMaker", 0x99, "0001", "0001", {}},
        ChipsetCase{"MakerWithoutNameStillHasRows",
                    0xF1,
                    "0181",
                    "0181",
                    {"", "2023E", "小海尔", "3121", "海尔", "", "单晶", "十芯"}},
        ChipsetCase{"HardwareMatchesCodeDoesNot", 0x12, "0001", "0002", {"卓异"}},
        ChipsetCase{"CodeOfAnotherRowDoesNotCount", 0x12, "0201", "0106", {"卓异"}},
        ChipsetCase{"LastMakerWithModel",
                    0xF0,
                    "0181",
                    "0181",
                    {"中大", "2023E", "小海尔", "3121", "海尔", "AV2020", "单晶", "十芯",
                     "机器型号：中大WS3688ZJ"}},
        ChipsetCase{"EmptyCrystalsAndPanel",
                    0x12,
                    "0101",
                    "0106",
                    {"卓异", "2023E", "小海尔", "1108", "中天联科", "M88TS2020"}},
        ChipsetCase{"DualDemodulatorAndDigitPanel",
                    0x12,
                    "0281",
                    "0293",
                    {"卓异", "2023E", "小海尔", "3121+3103", "海尔+海尔", "5812", "双晶", "5芯"}},
        ChipsetCase{
            "SecondDualDemodulator",
            0x0C,
            "1201",
            "1207",
            {"天诚", "2023E", "小海尔", "1108+3103", "中天联科+海尔", "5812", "单晶", "5芯"}},
        ChipsetCase{
            "BigHaierOfGospell",
            0xFD,
            "0002",
            "FFFF",
            {"高斯贝尔", "2023", "大海尔", "1108", "中天联科", "MAX2119", "三晶", "十四芯"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A big Haier image with the 14 bytes from 0x1FF01 on, a serial number, a software
// version and the day number D90A.
Bytes BlockImage(const char* block) {
  // The block covers 0x1FF01 to 0x1FF0E. The last piece starts at 0x1FFFD, so the serial number
  // fills the four bytes up to 0x20000, the software version follows at 0x20001 and the day number
  // at 0x20003.
  return MakeImage(kTwoMegabytes, {{1, kBigHaierStart},
                                   {0x1FF01, BytesFromHex(block)},
                                   {0x1FFFD, BytesFromHex("DE AD BE EF 01 02 D9 0A")}});
}

// A value in every field: maker 卓异, hardware 020A, code bytes 1234 (no row).
Bytes FullBlockImage() {
  // The bytes in order: platform 01, maker 12, hardware 020A, model 05, version 1234, frequency
  // 2E40, symbol rate 7080, polarisation 00, code bytes 12 and 34.
  return BlockImage("01 12 02 0A 05 12 34 2E 40 70 80 00 12 34");
}

// The maker's name is expected although no row matches these keys. 三字节框 must be empty, as it is a
// field of the Guoxin images only.
TEST(HaierBranch, ShowsTheWholeParameterBlock) {
  CreatedWindow window;
  window.Identify(FullBlockImage());
  ExpectTexts(window.units(), {{Unit::平台框, "01"},        {Unit::运营商标签, "村村通平台"},
                               {Unit::制造商框, "12"},      {Unit::生产厂家标签, "卓异"},
                               {Unit::硬件框, "020A"},      {Unit::型号框, "05"},
                               {Unit::版本框, "1234"},      {Unit::下行频率框, "2E40"},
                               {Unit::频率标签, "11840"},   {Unit::下行符号率框, "7080"},
                               {Unit::符号率标签, "28800"}, {Unit::极化框, "00"},
                               {Unit::极化标签, "左旋"},    {Unit::编辑框1, "12"},
                               {Unit::编辑框2, "34"},       {Unit::序列号框, "DEADBEEF"},
                               {Unit::软件框, "0102"},      {Unit::时间代码框, "D90A"},
                               {Unit::时间框, "20110101"},  {Unit::三字节框, ""}});
}

TEST(HaierBranch, ShowsThirteenFamilyUnitsEnablesBackupAndMovesTheDate) {
  CreatedWindow window;
  window.Identify(FullBlockImage());
  const UnitModel& units = window.units();
  // The rule is tested by exception: apart from the two three-byte units, each family-specific
  // unit must be visible, so a unit added to kFamilySpecificUnits is expected to be visible here
  // until it is excepted as well.
  for (Unit unit : kFamilySpecificUnits) {
    const bool three_byte = unit == Unit::三字节框 || unit == Unit::三字节标签;
    EXPECT_EQ(units.State(unit).visible, !three_byte) << UnitName(unit);
  }
  EXPECT_TRUE(units.State(Unit::导入备份按钮).enabled);
  // The left edge is moved while the width of 72 is one that no test code has set; the next test
  // shows that the branch leaves the width alone.
  EXPECT_EQ(units.State(Unit::时间框).left, 480);
  EXPECT_EQ(units.State(Unit::时间框).width, 72);
}

// A width from before the identification has to survive it. This goes with the write-order test,
// where Left is the only position or size change recorded.
TEST(HaierBranch, KeepsADateBoxWidthSetEarlier) {
  CreatedWindow window;
  window.units().SetWidth(Unit::时间框, 106);
  window.Identify(FullBlockImage());
  EXPECT_EQ(window.units().State(Unit::时间框).left, 480);
  EXPECT_EQ(window.units().State(Unit::时间框).width, 106);
}

// Pins 42 changes: 13 visibilities, the backup button, the date box's left edge and 27 texts. The
// branch is called directly, so writes made by the rest of the identification do not enter the
// list. Comparing whole vectors also catches a write that is repeated or has no place here.
TEST(HaierBranch, WritesInTheFixedOrder) {
  CreatedWindow window;
  // Maker 海尔 with keys 0001/0001: the row with a model.
  window.context.loaded_file_data = BlockImage("01 03 00 01 05 12 34 2E 40 70 80 00 00 01");
  testing::ChangeRecorder recorder(window.units());
  RunHaierBranch(window.context);

  std::vector<std::pair<Unit, UnitProperty>> expected;
  for (Unit unit :
       {Unit::左右旋标签, Unit::极化框, Unit::极化标签, Unit::下行频率框, Unit::下行频率标签,
        Unit::下行符号率框, Unit::下行符号率标签, Unit::标签1, Unit::标签2, Unit::编辑框1,
        Unit::编辑框2, Unit::时间代码框, Unit::年月日标签}) {
    expected.emplace_back(unit, UnitProperty::Visible);
  }
  // The button and the date box are set after the visibilities and before the first text.
  expected.emplace_back(Unit::导入备份按钮, UnitProperty::Enabled);
  expected.emplace_back(Unit::时间框, UnitProperty::Left);
  // The day number and date come first among the texts. The platform box precedes its label, the
  // receiver texts follow the maker's name directly, and the hardware code they were looked up
  // with is written only after them.
  for (Unit unit : {Unit::时间代码框, Unit::时间框,       Unit::平台框,     Unit::运营商标签,
                    Unit::制造商框,   Unit::生产厂家标签, Unit::视频解码框, Unit::视频解码标签,
                    Unit::信号解调框, Unit::信号解调标签, Unit::高频头框,   Unit::晶振数量框,
                    Unit::面板芯数框, Unit::机器型号标签, Unit::硬件框,     Unit::型号框,
                    Unit::序列号框,   Unit::软件框,       Unit::版本框,     Unit::极化框,
                    Unit::极化标签,   Unit::下行频率框,   Unit::频率标签,   Unit::下行符号率框,
                    Unit::符号率标签, Unit::编辑框1,      Unit::编辑框2}) {
    expected.emplace_back(unit, UnitProperty::Text);
  }
  EXPECT_EQ(recorder.changes(), expected);
}

// One code planted at one position, the box that shows it as hex and the label that shows its
// meaning.
struct CodeCase {
  const char* name;
  long long position;
  // May contain spaces, unlike box_text, which is the exact text expected in the box.
  const char* bytes;
  Unit box;
  const char* box_text;
  Unit label;
  const char* label_text;
};

void PrintTo(const CodeCase& c, std::ostream* os) {
  *os << c.name;
}

class HaierCodeTextTest : public ::testing::TestWithParam<CodeCase> {};

// The box has to show the code even when it has no meaning in the tables; only the label is then
// empty.
TEST_P(HaierCodeTextTest, ShowsTheCodeAndItsText) {
  const CodeCase& c = GetParam();
  CreatedWindow window;
  window.Identify(
      MakeImage(kTwoMegabytes, {{1, kBigHaierStart}, {c.position, BytesFromHex(c.bytes)}}));
  EXPECT_EQ(window.units().GetText(c.box), c.box_text);
  EXPECT_EQ(window.units().GetText(c.label), c.label_text);
}

// 0x2E40 is 11840 and 0x7080 is 28800, but the labels are not plain conversions: 2E41 and 7081,
// one higher, give an empty label. Polarisation codes 01 and 02 share one text and 03 has none.
// Platform 02 has no label here, although the Guoxin tests expect one for the same byte, so the
// two branches' platform codes must not be merged.
INSTANTIATE_TEST_SUITE_P(
    Codes, HaierCodeTextTest,
    ::testing::Values(
        CodeCase{"Left", 0x1FF0C, "00", Unit::极化框, "00", Unit::极化标签, "左旋"},
        CodeCase{"Right", 0x1FF0C, "01", Unit::极化框, "01", Unit::极化标签, "右旋"},
        CodeCase{"RightSecondCode", 0x1FF0C, "02", Unit::极化框, "02", Unit::极化标签, "右旋"},
        CodeCase{"NoPolarisation", 0x1FF0C, "03", Unit::极化框, "03", Unit::极化标签, ""},
        CodeCase{"KnownFrequency", 0x1FF08, "2E 40", Unit::下行频率框, "2E40", Unit::频率标签,
                 "11840"},
        CodeCase{"OtherFrequency", 0x1FF08, "2E 41", Unit::下行频率框, "2E41", Unit::频率标签, ""},
        CodeCase{"KnownSymbolRate", 0x1FF0A, "70 80", Unit::下行符号率框, "7080", Unit::符号率标签,
                 "28800"},
        CodeCase{"OtherSymbolRate", 0x1FF0A, "70 81", Unit::下行符号率框, "7081", Unit::符号率标签,
                 ""},
        CodeCase{"OtherPlatform", 0x1FF01, "02", Unit::平台框, "02", Unit::运营商标签, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Small Haier images (the byte 01 at 0x1FF04 makes them so) cut short at various places.
struct ShortCase {
  const char* name;
  // Also the position of the last byte present. The shortest case ends at 0x1FF04, the byte that
  // marks the image as small Haier, so the scheme is still recognised.
  long long length;
  // Only units affected by the cut are listed; what must hold at each length is checked in the
  // test body.
  Expected expected;
};

void PrintTo(const ShortCase& c, std::ostream* os) {
  *os << c.name;
}

class HaierShortImageTest : public ::testing::TestWithParam<ShortCase> {};

// The same pieces are used for each length: platform 01, maker 03, hardware 0001, model 05,
// version 0607, polarisation 00, code bytes 0001, then serial number, software and a single
// day-number byte. Pieces may reach past the end of the image, so the test relies on MakeImage
// dropping what does not fit.
TEST_P(HaierShortImageTest, ShowsWhatExists) {
  CreatedWindow window;
  window.Identify(MakeImage(GetParam().length, {{1, BytesFromHex("02 01 00")},
                                                {0x1FF01, BytesFromHex("01 03 00 01 05 06 07")},
                                                {0x1FF0C, BytesFromHex("00 00 01")},
                                                {0x1FFFD, BytesFromHex("DE AD BE EF 01 02 10")}}));
  EXPECT_EQ(window.units().GetText(Unit::机型标签), "小海尔 2023E+1108组合");
  // The maker byte at 0x1FF02 is inside the image in each case, so the name is expected even when
  // the cut destroys the row's keys.
  EXPECT_EQ(window.units().GetText(Unit::生产厂家标签), "海尔");
  ExpectTexts(window.units(), GetParam().expected);
}

// At 0x20003 the day number is the lone byte 10, which is 16 days after 1858-11-17 and gives
// 18581203; with no byte left the date is day 0 itself. At 0x1FFFE two serial bytes remain and the
// box shows "DEAD". At 0x1FF0D the code key has lost its second byte, so 编辑框1 shows "00", 编辑框2 is
// empty and no row matches, though the hardware code is whole.
INSTANTIATE_TEST_SUITE_P(Lengths, HaierShortImageTest,
                         ::testing::Values(
                             // The keys are whole, so the 海尔 row still matches.
                             ShortCase{"DayNumberHalfThere",
                                       0x20003,
                                       {{Unit::时间代码框, "10"},
                                        {Unit::时间框, "18581203"},
                                        {Unit::软件框, "0102"},
                                        {Unit::序列号框, "DEADBEEF"},
                                        {Unit::视频解码框, "2023"},
                                        {Unit::机器型号标签, "机器型号：海尔S30"}}},
                             ShortCase{"SerialHalfThere",
                                       0x1FFFE,
                                       {{Unit::时间代码框, ""},
                                        {Unit::时间框, "18581117"},
                                        {Unit::软件框, ""},
                                        {Unit::序列号框, "DEAD"},
                                        {Unit::视频解码框, "2023"}}},
                             ShortCase{"CodeKeyHalfThere",
                                       0x1FF0D,
                                       {{Unit::编辑框1, "00"},
                                        {Unit::编辑框2, ""},
                                        {Unit::极化框, "00"},
                                        {Unit::极化标签, "左旋"},
                                        {Unit::序列号框, ""},
                                        {Unit::视频解码框, ""},
                                        {Unit::视频解码标签, ""},
                                        {Unit::机器型号标签, ""}}},
                             ShortCase{"EndsWithTheHardwareCode",
                                       0x1FF04,
                                       {{Unit::平台框, "01"},
                                        {Unit::运营商标签, "村村通平台"},
                                        {Unit::制造商框, "03"},
                                        {Unit::硬件框, "0001"},
                                        {Unit::型号框, ""},
                                        {Unit::版本框, ""},
                                        {Unit::极化框, ""},
                                        {Unit::极化标签, ""},
                                        {Unit::编辑框1, ""},
                                        {Unit::时间框, "18581117"},
                                        {Unit::视频解码框, ""}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows the Haier fields through the dump as well, so that state and text are checked as they
// are written out and not only in the unit model.
TEST(HaierBranch, DumpUnitsShowsTheHaierFields) {
  using Line = testing::DumpedLine;
  std::map<std::string, Line> units = testing::DumpedUnits(FullBlockImage(), "haier.bin");
  // Has to stop the test before the lookups, since operator[] on a std::map creates an entry for a
  // name it does not hold.
  ASSERT_EQ(units.size(), 66u);  // the file's header line and the 65 units
  // name, visible, enabled, left, top, width, text
  EXPECT_EQ(units["时间框"], (Line{"时间框", "1", "1", "480", "80", "72", "20110101"}));
  EXPECT_EQ(units["导入备份按钮"][2], "1");
  EXPECT_EQ(units["编辑框1"][1], "1");
  EXPECT_EQ(units["三字节框"][1], "0");
  EXPECT_EQ(units["制造商框"].back(), "12");
  EXPECT_EQ(units["生产厂家标签"].back(), "卓异");
  EXPECT_EQ(units["频率标签"].back(), "11840");
  EXPECT_EQ(units["序列号框"].back(), "DEADBEEF");
}

}  // namespace
}  // namespace tavrin
