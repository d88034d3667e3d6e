/*
 * Checks how images of the Guoxin 3001 and 6121 schemes, and NEC images handled with the latter,
 * become texts and settings of the window's units. Tests plant values at known positions and then
 * run Identify, dump the units, or call a branch function directly to record its writes. The rule
 * behind them is the layout choice: 3001 images of 2 MB or more have their block read from 0x2FC01
 * on, the others from 0x1FE01 on, while the three-byte field stays at 0x1FEF9. Positions count
 * from 1, so an image's last byte stands at the position equal to its length.
 */
#include "identify/guoxin_parameter_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "identify/guoxin_3001_branch.h"
#include "identify/guoxin_6121_branch.h"
#include "support/guoxin_images.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

using testing::CreatedWindow;
using testing::Expected;
using testing::ExpectTexts;
using GuoxinReceiver = testing::Receiver;
using testing::GuoxinScheme;
using testing::kGuoxinTwoMegabytes;
using testing::Put;

constexpr long long kOneMegabyte = 0x100000;
// One byte below the length at which a 3001 image changes layout, so the cases using it pin the
// exact boundary.
constexpr long long kJustUnderTwoMegabytes = kGuoxinTwoMegabytes - 1;
constexpr const char* kOneMegabyteVerdict = "所打开文件大小为1兆文件";
constexpr const char* kTwoMegabyteVerdict = "所打开文件大小为2兆文件";

// Both layouts filled with values of their own, so that a field read in the wrong
// layout shows. The platform bytes are not 01. Small layout: hardware 0000 with the
// three bytes 011132; large layout: hardware 0002, and other three bytes where they
// would stand had they moved with the block.
Bytes TwoLayoutImage(GuoxinScheme scheme, long long length, bool mirrored = false) {
  // The scheme image has to come first, because the blocks are written over it. With mirrored set,
  // the copy below reaches offset 0x100004, so the length must then be greater than 1 MB.
  Bytes image = testing::GuoxinSchemeImage(scheme, length);
  // Platform 02, maker 5A, hardware 0000, model 33, then three EE bytes that belong to no checked
  // field, serial number 12345678 and version 0A0B.
  Put(image, 0x1FE01, "02 5A 00 00 33 EE EE EE 12 34 56 78 0A 0B");
  Put(image, 0x1FEF9, "01 11 32");
  // Software 0102 and day number D90A. Day 0 is 1858-11-17, so 0xD90A = 55562 days gives 20110101.
  Put(image, 0x20001, "01 02 D9 0A");
  // The same fields 0xFE00 further on, each with another value except the EE filler.
  Put(image, 0x2FC01, "03 6B 00 02 44 EE EE EE 87 65 43 21 0C 0D");
  // A decoy: a reader that moved the three-byte field along with the block would show 029F28 in
  // 三字节框 instead of 011132.
  Put(image, 0x2FCF9, "02 9F 28");
  // Software and day number move by 0x10000, not by the block's 0xFE00. 0xDA0B = 55819, which is
  // 257 days after the small layout's date: 20110915.
  Put(image, 0x30001, "03 04 DA 0B");
  // The size verdict's mirror test: the four bytes from position 2 again at 0x100002.
  if (mirrored) std::copy_n(image.begin() + 1, 4, image.begin() + 0x100001);
  return image;
}

const Expected kSmallLayoutTexts = {
    {Unit::平台框, "02"},       {Unit::运营商标签, "村村通平台"},
    {Unit::制造商框, "5A"},     {Unit::硬件框, "0000"},
    {Unit::型号框, "33"},       {Unit::序列号框, "12345678"},
    {Unit::版本框, "0A0B"},     {Unit::三字节框, "011132"},
    {Unit::软件框, "0102"},     {Unit::时间代码框, "D90A"},
    {Unit::时间框, "20110101"},
};

// 三字节框 holds the same 011132 as in the small layout, since that field is read from 0x1FEF9 at
// either length; the other values come from the large block.
const Expected kLargeLayoutTexts = {
    {Unit::平台框, "03"},       {Unit::运营商标签, "村村通平台"},
    {Unit::制造商框, "6B"},     {Unit::硬件框, "0002"},
    {Unit::型号框, "44"},       {Unit::序列号框, "87654321"},
    {Unit::版本框, "0C0D"},     {Unit::三字节框, "011132"},
    {Unit::软件框, "0304"},     {Unit::时间代码框, "DA0B"},
    {Unit::时间框, "20110915"},
};

// The 3001 row for hardware 0000 with three bytes 011132, the keys in the small block.
const GuoxinReceiver kSmall3001Receiver = {
    "艾雷特", "3001", "国芯", "1121", "国芯", "5810", "双晶", "十一芯", "机器型号：艾雷特7812"};
// Hardware 0002 picks this row in a large 3001 image whatever the three bytes are. The model is
// left out, which stands for an empty 机器型号标签.
const GuoxinReceiver kLarge3001Receiver = {"航天国芯杂交机", "3001",     "国芯", "1108",
                                           "中天联科",       "夏普6306", "双晶", "十二芯"};
// The same keys as the small 3001 receiver, 0000 and 011132, but looked up in the 6121 table, so a
// branch that used the wrong table would show here.
const GuoxinReceiver k6121Receiver = {
    "集信", "6121", "国芯", "6121", "国芯", "5812", "单晶", "十芯", "机器型号：艾雷特ALT5812"};

// One image to build and what the window must show for it. The two pointers refer to the
// namespace-scope constants above, so a case can be copied by GoogleTest without copying or losing
// them.
struct BlockCase {
  const char* name;
  GuoxinScheme scheme;
  long long length;
  bool mirrored;
  const char* verdict;
  const Expected* block;
  const GuoxinReceiver* receiver;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a failing
// parameter; without it the struct would be printed as raw bytes.
void PrintTo(const BlockCase& c, std::ostream* os) {
  *os << c.name;
}

class GuoxinBlockTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(GuoxinBlockTest, ReadsTheBlockInTheLayoutOfTheImageLength) {
  const BlockCase& c = GetParam();
  CreatedWindow window;
  window.Identify(TwoLayoutImage(c.scheme, c.length, c.mirrored));
  // The scheme label and size verdict are checked along with the fields, so a wrong text can be
  // told apart from an image that was sent to another branch.
  EXPECT_EQ(window.units().GetText(Unit::机型标签), testing::GuoxinSchemeText(c.scheme));
  EXPECT_EQ(window.units().GetText(Unit::文件大小标签), c.verdict);
  ExpectTexts(window.units(), *c.block);
  ExpectTexts(window.units(), testing::ReceiverTexts(*c.receiver));
}

// The two just-under-2-MB cases differ only in the mirror bytes: these flip the verdict to 2 MB
// but leave the small layout in place. The 2 MB 6121 case shows the opposite pairing, a 2 MB
// verdict with the small layout, because only the 3001 branch has a second one.
const BlockCase kBlockCases[] = {
    BlockCase{"Small3001", GuoxinScheme::Guoxin3001, kOneMegabyte, false, kOneMegabyteVerdict,
              &kSmallLayoutTexts, &kSmall3001Receiver},
    BlockCase{"JustUnderTwoMegabytes3001", GuoxinScheme::Guoxin3001, kJustUnderTwoMegabytes, false,
              kOneMegabyteVerdict, &kSmallLayoutTexts, &kSmall3001Receiver},
    // The verdict says 2 MB, but the layout goes by the length.
    BlockCase{"JustUnderTwoMegabytesMirrored3001", GuoxinScheme::Guoxin3001, kJustUnderTwoMegabytes,
              true, kTwoMegabyteVerdict, &kSmallLayoutTexts, &kSmall3001Receiver},
    BlockCase{"TwoMegabytes3001", GuoxinScheme::Guoxin3001, kGuoxinTwoMegabytes, false,
              kTwoMegabyteVerdict, &kLargeLayoutTexts, &kLarge3001Receiver},
    BlockCase{"Small6121", GuoxinScheme::Guoxin6121, kOneMegabyte, false, kOneMegabyteVerdict,
              &kSmallLayoutTexts, &k6121Receiver},
    BlockCase{"TwoMegabytes6121", GuoxinScheme::Guoxin6121, kGuoxinTwoMegabytes, false,
              kTwoMegabyteVerdict, &kSmallLayoutTexts, &k6121Receiver},
    // NEC images take the 6121 branch: their scheme text holds "6121".
    BlockCase{"Nec", GuoxinScheme::Nec, kOneMegabyte, false, kOneMegabyteVerdict,
              &kSmallLayoutTexts, &k6121Receiver}};

// The generator makes the name part of the test's full name, so names must be unique within the
// suite and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Images, GuoxinBlockTest, ::testing::ValuesIn(kBlockCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The family-specific units a Guoxin image leaves visible. The order matters as well: the
// write-order test expects the Visible writes in this sequence.
constexpr std::array<Unit, 4> kShownUnits = {Unit::时间代码框, Unit::年月日标签, Unit::三字节框,
                                             Unit::三字节标签};

class GuoxinWindowTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(GuoxinWindowTest, ShowsItsFourUnitsAndMovesTheDateBoxKeepingItsWidth) {
  const BlockCase& c = GetParam();
  CreatedWindow window;
  UnitModel& units = window.units();
  // Everything is made visible beforehand, so a unit that must be hidden passes only if Identify
  // hides it, not because it started out hidden.
  for (Unit unit : kFamilySpecificUnits) units.SetVisible(unit, true);
  // A width set in advance shows whether the date box is only moved: the 92 must still be there
  // after its left edge goes to 480.
  units.SetWidth(Unit::时间框, 92);
  window.Identify(TwoLayoutImage(c.scheme, c.length));

  for (Unit unit : kFamilySpecificUnits) {
    const bool shown = std::find(kShownUnits.begin(), kShownUnits.end(), unit) != kShownUnits.end();
    EXPECT_EQ(units.State(unit).visible, shown) << UnitName(unit);
  }
  EXPECT_FALSE(units.State(Unit::导入备份按钮).enabled);
  EXPECT_EQ(units.State(Unit::时间框).left, 480);
  EXPECT_EQ(units.State(Unit::时间框).width, 92);
  EXPECT_EQ(units.State(Unit::三字节框).top, 120);
  EXPECT_EQ(units.State(Unit::三字节框).width, 56);
  EXPECT_EQ(units.State(Unit::三字节标签).top, 120);
  // These fields have no source in a Guoxin block, so their boxes and labels have to be empty
  // besides being hidden.
  ExpectTexts(units, {{Unit::极化框, ""},
                      {Unit::极化标签, ""},
                      {Unit::下行频率框, ""},
                      {Unit::频率标签, ""},
                      {Unit::下行符号率框, ""},
                      {Unit::符号率标签, ""},
                      {Unit::编辑框1, ""},
                      {Unit::编辑框2, ""}});
}

INSTANTIATE_TEST_SUITE_P(Images, GuoxinWindowTest, ::testing::ValuesIn(kBlockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GuoxinBranch, KeysOfNoRowLeaveTheReceiverEmptyButShowTheBlock) {
  CreatedWindow window;
  Bytes image = TwoLayoutImage(GuoxinScheme::Guoxin3001, kOneMegabyte);
  // Overwrites 011132 with a code that no row pairs with hardware 0000, so the lookup fails while
  // the rest of the block stays intact.
  Put(image, 0x1FEF9, "12 34 56");
  window.Identify(image);
  ExpectTexts(window.units(), testing::ReceiverTexts({}));
  ExpectTexts(window.units(), {{Unit::平台框, "02"},
                               {Unit::运营商标签, "村村通平台"},
                               {Unit::硬件框, "0000"},
                               {Unit::三字节框, "123456"},
                               {Unit::时间框, "20110101"}});
  for (Unit unit : kShownUnits) EXPECT_TRUE(window.units().State(unit).visible) << UnitName(unit);
}

using Change = std::pair<Unit, UnitProperty>;

// One direct call of a branch function with the keys to plant and the writes to expect.
struct OrderCase {
  const char* name;
  void (*branch)(AppContext&);
  GuoxinScheme scheme;
  long long length;
  // Given per case because it depends on scheme and length: 0x2FC03 for large 3001 images, 0x1FE03
  // otherwise.
  long long hardware_position;
  const char* keys;  // hardware code, then the three bytes at 0x1FEF9
  // Whether the keys select a row. If so, nine receiver texts are expected, 机器型号标签 among them, so
  // such a case needs a row that has a model.
  bool identified;
  // The last seven text writes, whose order differs between the two layouts.
  std::array<Unit, 7> trailing;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
  *os << c.name;
}

class GuoxinWriteOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(GuoxinWriteOrderTest, WritesInTheFixedOrder) {
  const OrderCase& c = GetParam();
  CreatedWindow window;
  Bytes image = testing::GuoxinSchemeImage(c.scheme, c.length);
  const std::string keys = c.keys;
  // The first five characters are the hardware code and the rest starts after the space: "00 00 01
  // 11 32" splits into "00 00" and "01 11 32". A string spaced in any other way would be cut in
  // the wrong place.
  Put(image, c.hardware_position, keys.substr(0, 5));
  Put(image, testing::kGuoxinThreeBytes, keys.substr(6));
  // The image is put straight into the context and the branch is called without Identify, so the
  // recorder sees only the branch's own writes.
  window.context.loaded_file_data = image;
  testing::ChangeRecorder recorder(window.units());
  c.branch(window.context);

  // Layout changes come before any text: the date box's left edge, four visibilities, then three
  // settings of the three-byte units. With the texts that makes 28 changes for a matched row (8 +
  // 4 + 9 + 7) and 19 without one.
  std::vector<Change> expected = {{Unit::时间框, UnitProperty::Left}};
  for (Unit unit : kShownUnits) expected.emplace_back(unit, UnitProperty::Visible);
  expected.insert(expected.end(), {{Unit::三字节框, UnitProperty::Top},
                                   {Unit::三字节框, UnitProperty::Width},
                                   {Unit::三字节标签, UnitProperty::Top}});
  std::vector<Unit> texts = {Unit::运营商标签, Unit::平台框, Unit::制造商框, Unit::硬件框};
  // Without a row these nine units must not be written at all; writing empty texts would add
  // changes and fail the comparison.
  if (c.identified) {
    texts.insert(texts.end(), {Unit::生产厂家标签, Unit::视频解码框, Unit::视频解码标签,
                               Unit::信号解调框, Unit::信号解调标签, Unit::高频头框,
                               Unit::晶振数量框, Unit::面板芯数框, Unit::机器型号标签});
  }
  texts.insert(texts.end(), c.trailing.begin(), c.trailing.end());
  for (Unit unit : texts) expected.emplace_back(unit, UnitProperty::Text);
  EXPECT_EQ(recorder.changes(), expected);
}

// The date box comes last in the small layout.
constexpr std::array<Unit, 7> kSmallOrder = {Unit::型号框, Unit::序列号框,   Unit::软件框,
                                             Unit::版本框, Unit::时间代码框, Unit::三字节框,
                                             Unit::时间框};
// Here the day number and date are written before the version and the three bytes.
constexpr std::array<Unit, 7> kLargeOrder = {Unit::型号框,     Unit::序列号框, Unit::软件框,
                                             Unit::时间代码框, Unit::时间框,   Unit::版本框,
                                             Unit::三字节框};

// The large 6121 case plants its code at 0x1FE03 and expects the small order, which ties both the
// position and the write order to the layout and not to the length alone.
INSTANTIATE_TEST_SUITE_P(Branches, GuoxinWriteOrderTest,
                         ::testing::Values(OrderCase{"Small3001WithModel", &RunGuoxin3001Branch,
                                                     GuoxinScheme::Guoxin3001, kOneMegabyte,
                                                     0x1FE03, "00 00 01 11 32", true, kSmallOrder},
                                           OrderCase{"Small3001NoRow", &RunGuoxin3001Branch,
                                                     GuoxinScheme::Guoxin3001, kOneMegabyte,
                                                     0x1FE03, "00 00 12 34 56", false, kSmallOrder},
                                           OrderCase{"Large3001WithModel", &RunGuoxin3001Branch,
                                                     GuoxinScheme::Guoxin3001, kGuoxinTwoMegabytes,
                                                     0x2FC03, "FD 73 02 5C 0A", true, kLargeOrder},
                                           OrderCase{"Large6121WithModel", &RunGuoxin6121Branch,
                                                     GuoxinScheme::Guoxin6121, kGuoxinTwoMegabytes,
                                                     0x1FE03, "07 08 01 11 32", true, kSmallOrder}),
                         [](const auto& info) { return std::string(info.param.name); });

// Small images cut short at various places.
struct ShortCase {
  const char* name;
  GuoxinScheme scheme;
  // Also the position of the last byte that exists: at 0x1FE09 only the first of the four serial
  // bytes at 0x1FE09 to 0x1FE0C remains, so the box shows "12".
  long long length;
  const char* hardware;
  // Only the units that matter for the cut are listed; the rest go unchecked.
  Expected expected;
};

void PrintTo(const ShortCase& c, std::ostream* os) {
  *os << c.name;
}

class GuoxinShortImageTest : public ::testing::TestWithParam<ShortCase> {};

TEST_P(GuoxinShortImageTest, ShowsWhatExists) {
  const ShortCase& c = GetParam();
  Bytes image = testing::GuoxinSchemeImage(c.scheme, c.length);
  // The same values go in at every length. Some positions lie past the end of the shorter images,
  // so the test relies on Put dropping what does not fit instead of growing the image.
  Put(image, 0x1FE01, "02 5A");
  Put(image, 0x1FE03, c.hardware);
  Put(image, 0x1FE05, "33 EE EE EE 12 34 56 78 0A 0B");
  Put(image, 0x1FEF9, "01 11 32");
  Put(image, 0x20001, "01 02 D9 0A");
  CreatedWindow window;
  window.Identify(image);
  EXPECT_EQ(window.units().GetText(Unit::机型标签), testing::GuoxinSchemeText(c.scheme));
  ExpectTexts(window.units(), c.expected);
}

// A field cut in half shows the bytes it still has, and one wholly past the end is empty. The date
// is computed from whatever is left of the day number: D9 alone is 217 days, giving 18590622, and
// no byte at all gives day 0, 18581117. Two of the three key bytes ("0111") match no three-byte
// key, yet hardware 0007 still finds its row because that row needs none.
INSTANTIATE_TEST_SUITE_P(
    Lengths, GuoxinShortImageTest,
    ::testing::Values(
        // The keys are whole, so the row still matches.
        ShortCase{"DayNumberHalfThere",
                  GuoxinScheme::Guoxin3001,
                  0x20003,
                  "00 00",
                  {{Unit::时间代码框, "D9"},
                   {Unit::时间框, "18590622"},
                   {Unit::软件框, "0102"},
                   {Unit::生产厂家标签, "艾雷特"}}},
        ShortCase{"ThreeBytesCut",
                  GuoxinScheme::Guoxin3001,
                  0x1FEFA,
                  "00 00",
                  {{Unit::三字节框, "0111"},
                   {Unit::生产厂家标签, ""},
                   {Unit::视频解码框, ""},
                   {Unit::版本框, "0A0B"},
                   {Unit::软件框, ""},
                   {Unit::时间代码框, ""},
                   {Unit::时间框, "18581117"}}},
        ShortCase{"ThreeBytesCutHardwareOnlyRow",
                  GuoxinScheme::Guoxin3001,
                  0x1FEFA,
                  "00 07",
                  {{Unit::三字节框, "0111"},
                   {Unit::生产厂家标签, "航天国芯正版机"},
                   {Unit::高频头框, "LW37"}}},
        ShortCase{"ThreeBytesCut6121",
                  GuoxinScheme::Guoxin6121,
                  0x1FEFA,
                  "00 00",
                  {{Unit::三字节框, "0111"}, {Unit::生产厂家标签, ""}, {Unit::视频解码框, ""}}},
        ShortCase{"SerialCut",
                  GuoxinScheme::Guoxin3001,
                  0x1FE09,
                  "00 07",
                  {{Unit::型号框, "33"},
                   {Unit::序列号框, "12"},
                   {Unit::版本框, ""},
                   {Unit::三字节框, ""},
                   {Unit::生产厂家标签, "航天国芯正版机"}}},
        ShortCase{"HardwareCut",
                  GuoxinScheme::Guoxin3001,
                  0x1FE03,
                  "00 07",
                  {{Unit::平台框, "02"},
                   {Unit::运营商标签, "村村通平台"},
                   {Unit::制造商框, "5A"},
                   {Unit::硬件框, "00"},
                   {Unit::型号框, ""},
                   {Unit::生产厂家标签, ""},
                   {Unit::时间框, "18581117"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// An image and the three texts that change with scheme and layout; the other checks are the same
// for each case.
struct DumpCase {
  const char* name;
  GuoxinScheme scheme;
  long long length;
  const char* hardware;
  const char* serial;
  const char* maker;
};

void PrintTo(const DumpCase& c, std::ostream* os) {
  *os << c.name;
}

class GuoxinDumpTest : public ::testing::TestWithParam<DumpCase> {};

TEST_P(GuoxinDumpTest, DumpUnitsShowsTheGuoxinFields) {
  using Line = testing::DumpedLine;
  const DumpCase& c = GetParam();
  std::map<std::string, Line> units =
      testing::DumpedUnits(TwoLayoutImage(c.scheme, c.length), "guoxin.bin");
  // Checked before the lookups below, because operator[] on a std::map adds an entry for a missing
  // name and would alter the count.
  ASSERT_EQ(units.size(), 66u);  // the file's header line and the 65 units
  EXPECT_EQ(units["三字节框"], (Line{"三字节框", "1", "1", "384", "120", "56", "011132"}));
  EXPECT_EQ(units["三字节标签"][1], "1");
  EXPECT_EQ(units["三字节标签"][4], "120");
  EXPECT_EQ(units["年月日标签"][1], "1");
  EXPECT_EQ(units["时间代码框"][1], "1");
  EXPECT_EQ(units["时间框"][3], "480");
  EXPECT_EQ(units["极化框"][1], "0");
  EXPECT_EQ(units["导入备份按钮"][2], "0");
  EXPECT_EQ(units["运营商标签"].back(), "村村通平台");
  EXPECT_EQ(units["硬件框"].back(), c.hardware);
  EXPECT_EQ(units["序列号框"].back(), c.serial);
  EXPECT_EQ(units["生产厂家标签"].back(), c.maker);
}

INSTANTIATE_TEST_SUITE_P(Images, GuoxinDumpTest,
                         ::testing::Values(DumpCase{"Small3001", GuoxinScheme::Guoxin3001,
                                                    kOneMegabyte, "0000", "12345678", "艾雷特"},
                                           DumpCase{"TwoMegabytes3001", GuoxinScheme::Guoxin3001,
                                                    kGuoxinTwoMegabytes, "0002", "87654321",
                                                    "航天国芯杂交机"},
                                           DumpCase{"Small6121", GuoxinScheme::Guoxin6121,
                                                    kOneMegabyte, "0000", "12345678", "集信"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin
