/*
 * Tests the lookup tables that turn a Guoxin image's hardware code and three-byte code into a
 * receiver description. Chosen cases plant both keys in an image, run Identify and compare the
 * receiver texts, covering shared codes, empty cells and keys of the wrong table. Two further
 * tests walk the tables themselves: one reaches each row through an image carrying its keys, the
 * other checks the key format and that no row hides another. The 3001 table has two chains picked
 * by image length, the 6121 table a single one.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "identify/guoxin_3001_table.h"
#include "identify/guoxin_6121_table.h"
#include "support/guoxin_images.h"

namespace tavrin {
namespace {

using testing::CreatedWindow;
using GuoxinReceiver = testing::Receiver;
using testing::GuoxinScheme;
using testing::kGuoxinLargeHardware;
using testing::kGuoxinSmallHardware;
using testing::kGuoxinThreeBytes;
using testing::kGuoxinTwoMegabytes;

constexpr long long kSmall = 0x100000;
constexpr long long kLarge = kGuoxinTwoMegabytes;

// Only 3001 images of 2 MB or more take their hardware code from the second layout.
long long HardwarePosition(GuoxinScheme scheme, long long length) {
  // A 3001 image of exactly 2 MB already uses the large position, while a 6121 image of that
  // length keeps the small one. Planting the code at the wrong position would leave the branch
  // reading filler as its key.
  return scheme == GuoxinScheme::Guoxin3001 && length >= kLarge ? kGuoxinLargeHardware
                                                                : kGuoxinSmallHardware;
}

// Two keys, where to put them, and the receiver they must lead to.
struct RowCase {
  const char* name;
  GuoxinScheme scheme;
  long long length;
  // Written without spaces because the same string is also the text expected in 硬件框.
  const char* hardware;
  // Kept as a field so that one case can put the code at 0x2FCF9, where the branch must not find
  // it.
  long long three_byte_position;
  const char* three_bytes;
  // Trailing members left out, or the whole receiver given as {}, stand for empty texts.
  GuoxinReceiver expected;
};

void PrintTo(const RowCase& c, std::ostream* os) {
  *os << c.name;
}

class GuoxinRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(GuoxinRowTest, NamesTheReceiverOfTheFirstRowWhoseKeysHold) {
  const RowCase& c = GetParam();
  Bytes image = testing::GuoxinSchemeImage(c.scheme, c.length);
  testing::Put(image, HardwarePosition(c.scheme, c.length), c.hardware);
  testing::Put(image, c.three_byte_position, c.three_bytes);
  CreatedWindow window;
  window.Identify(image);
  // An assertion that ends the test: if the scheme was not recognised, another branch ran and the
  // receiver texts would say nothing about the tables.
  ASSERT_EQ(window.units().GetText(Unit::机型标签), testing::GuoxinSchemeText(c.scheme));
  testing::ExpectTexts(window.units(), testing::ReceiverTexts(c.expected));
  // Holds for the cases without a row too, since the code is shown whether or not it matches.
  EXPECT_EQ(window.units().GetText(Unit::硬件框), c.hardware);
}

constexpr GuoxinScheme k3001 = GuoxinScheme::Guoxin3001;
constexpr GuoxinScheme k6121 = GuoxinScheme::Guoxin6121;
constexpr long long kThree = kGuoxinThreeBytes;
// Where a large 3001 image would hold the three-byte field if it moved with the block.
constexpr long long kMovedThree = 0x2FCF9;

// Several cases come in pairs that change one thing. Hardware 0007 decides alone in a small 3001
// image but finds nothing in a large one, and 0003 behaves the other way round, so the chains do
// not fall back on each other. Code CB0712 names one maker with hardware 0000 and another with
// 0001, and matches nothing when it stands at 0x2FCF9. For 6121, 038E1F gives tuner AV2020 with
// 0000 and 5812 with 0001, so neither key is enough there.
INSTANTIATE_TEST_SUITE_P(
    Rows, GuoxinRowTest,
    ::testing::Values(
        RowCase{"Small3001HardwareAloneDecides",
                k3001,
                kSmall,
                "0007",
                kThree,
                "FF FF FF",
                {"航天国芯正版机", "3001", "国芯", "1121", "国芯", "LW37", "双晶", "十一芯"}},
        RowCase{"Small3001SharedCodeWithModel",
                k3001,
                kSmall,
                "0001",
                kThree,
                "00 69 48",
                {"皇视", "3001", "国芯", "1121", "国芯", "5812", "双晶", "十芯",
                 "机器型号：268B  板号:PCB-GX3001A1"}},
        RowCase{"Small3001SharedCodeWithoutModel",
                k3001,
                kSmall,
                "0000",
                kThree,
                "00 69 48",
                {"皇视", "3001", "国芯", "1121", "国芯", "5812", "双晶", "十芯"}},
        RowCase{"Small3001EmptyPanel",
                k3001,
                kSmall,
                "0000",
                kThree,
                "01 5B 14",
                {"高斯贝尔", "3001", "国芯", "1121", "国芯", "5812", "双晶"}},
        RowCase{"Small3001EmptyCrystals",
                k3001,
                kSmall,
                "0000",
                kThree,
                "02 6B 70",
                {"航天珠海", "3001", "国芯", "1121", "国芯", "5812", "", "十芯"}},
        RowCase{"Small3001CodeOfAnotherHardware", k3001, kSmall, "0001", kThree, "02 9F 28", {}},
        RowCase{"Small3001UnknownCode", k3001, kSmall, "0000", kThree, "12 34 56", {}},
        RowCase{"Small3001SecondChainKeyDoesNotCount", k3001, kSmall, "0003", kThree, "00", {}},
        RowCase{"Large3001HardwareAloneDecides",
                k3001,
                kLarge,
                "0003",
                kThree,
                "12 34 56",
                {"航天国芯正版机", "3001", "国芯", "1121", "国芯", "夏普6306", "双晶", "十二芯"}},
        RowCase{
            "Large3001Hybrid",
            k3001,
            kLarge,
            "0002",
            kThree,
            "00",
            {"航天国芯杂交机", "3001", "国芯", "1108", "中天联科", "夏普6306", "双晶", "十二芯"}},
        RowCase{"Large3001ThreeBytesStayPut",
                k3001,
                kLarge,
                "0000",
                kThree,
                "CB 07 12",
                {"航天珠海", "3001", "国芯", "1121", "国芯", "5812", "双晶", "十芯"}},
        RowCase{"Large3001ThreeBytesWhereTheBlockMoved",
                k3001,
                kLarge,
                "0000",
                kMovedThree,
                "CB 07 12",
                {}},
        RowCase{"Large3001SharedCode",
                k3001,
                kLarge,
                "0001",
                kThree,
                "CB 07 12",
                {"航天天信", "3001", "国芯", "1121", "国芯", "5812", "双晶", "十二芯"}},
        RowCase{"Large3001FirstChainKeyDoesNotCount", k3001, kLarge, "0007", kThree, "00", {}},
        RowCase{"Small6121SharedCodeFirst",
                k6121,
                kSmall,
                "0000",
                kThree,
                "03 8E 1F",
                {"", "6121", "国芯", "6121", "国芯", "AV2020", "单晶", "六芯"}},
        RowCase{"Small6121SharedCodeSecond",
                k6121,
                kSmall,
                "0001",
                kThree,
                "03 8E 1F",
                {"", "6121", "国芯", "6121", "国芯", "5812", "单晶", "六芯"}},
        RowCase{
            "Small6121BoardText",
            k6121,
            kSmall,
            "0001",
            kThree,
            "03 8E 1E",
            {"", "6121", "国芯", "6121", "国芯", "5812", "单晶", "十二芯", "机器板号：MJ6169R"}},
        RowCase{"Small6121OnlyTuner",
                k6121,
                kSmall,
                "0001",
                kThree,
                "01 11 32",
                {"", "6121", "国芯", "6121", "国芯", "LW37"}},
        RowCase{"Small6121DualCrystal",
                k6121,
                kSmall,
                "0708",
                kThree,
                "01 11 32",
                {"艾雷特", "6121", "国芯", "6121", "国芯", "LW37", "双晶", "十芯",
                 "机器型号：艾雷特ALT-7815"}},
        RowCase{"Small6121SharedCodeThird",
                k6121,
                kSmall,
                "0000",
                kThree,
                "01 11 32",
                {"集信", "6121", "国芯", "6121", "国芯", "5812", "单晶", "十芯",
                 "机器型号：艾雷特ALT5812"}},
        // Every 6121 row needs both keys.
        RowCase{"Small6121NoHardwareOnlyRows", k6121, kSmall, "0007", kThree, "FF FF FF", {}},
        RowCase{"Large6121ReadsTheSmallLayout",
                k6121,
                kLarge,
                "0281",
                kThree,
                "02 9F 28",
                {"卓异", "6121", "国芯", "6121", "国芯", "5812", "单晶", "六芯"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A list of rows together with a scheme and length that lead Identify to it. The span only views
// the rows and does not own them.
struct Chain {
  const char* name;
  GuoxinScheme scheme;
  long long length;
  std::span<const GuoxinRow> rows;
};

// For 3001 the length selects the chain, so each chain must be paired with a length on its own
// side of 2 MB. The 6121 table needs one entry, as its images are read the same way at both
// lengths.
std::vector<Chain> AllChains() {
  return {{"3001 first", GuoxinScheme::Guoxin3001, kSmall, Guoxin3001Table().first_chain},
          {"3001 second", GuoxinScheme::Guoxin3001, kLarge, Guoxin3001Table().second_chain},
          {"6121", GuoxinScheme::Guoxin6121, kSmall, Guoxin6121Table()}};
}

// A row may have no model, and the label is then expected to be empty, just as for a model with
// empty text.
Text OrEmpty(std::optional<std::string_view> model) {
  return model ? Text(*model) : Text();
}

// Sends each row's own keys through the whole identification and compares the nine receiver texts
// with the row. A row hidden behind an earlier one with equal texts would still pass here; the key
// test below catches that.
TEST(GuoxinTables, EachRowIsReachedByItsOwnKeys) {
  for (const Chain& chain : AllChains()) {
    for (std::size_t i = 0; i < chain.rows.size(); ++i) {
      const GuoxinRow& row = chain.rows[i];
      // Rows are counted from 1 in failure messages, so index 0 is reported as "row 1".
      SCOPED_TRACE(std::string(chain.name) + " row " + std::to_string(i + 1));
      Bytes image = testing::GuoxinSchemeImage(chain.scheme, chain.length);
      testing::Put(image, HardwarePosition(chain.scheme, chain.length), Text(row.hardware_key));
      // A row without a three-byte key has to hold whatever the three bytes are.
      testing::Put(image, kGuoxinThreeBytes,
                   row.three_byte_key.empty() ? "A5 A5 A5" : Text(row.three_byte_key));
      CreatedWindow window;
      window.Identify(image);
      const Identification& w = row.writes;
      const UnitModel& units = window.units();
      EXPECT_EQ(units.GetText(Unit::生产厂家标签), w.maker);
      EXPECT_EQ(units.GetText(Unit::视频解码框), w.decoder);
      EXPECT_EQ(units.GetText(Unit::视频解码标签), w.decoder_maker);
      EXPECT_EQ(units.GetText(Unit::信号解调框), w.demodulator);
      EXPECT_EQ(units.GetText(Unit::信号解调标签), w.demodulator_maker);
      EXPECT_EQ(units.GetText(Unit::高频头框), w.tuner);
      EXPECT_EQ(units.GetText(Unit::晶振数量框), w.crystals);
      EXPECT_EQ(units.GetText(Unit::面板芯数框), w.panel);
      EXPECT_EQ(units.GetText(Unit::机器型号标签), OrEmpty(w.model));
    }
  }
}

// The length is compared first, so an empty key or one digit too few fails at once. With 4 digits
// "02FD" passes, while "02fd" and "2FD" do not. The cast is needed because std::isdigit is
// undefined for negative char values.
bool IsUpperHex(std::string_view code, std::size_t digits) {
  if (code.size() != digits) return false;
  for (char c : code) {
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'A' || c > 'F')) return false;
  }
  return true;
}

// A key that is not upper-case hex of the field's width never equals a Hex text, and a
// row behind an earlier row with the same keys, or behind a hardware-only row of the
// same code, is never tried.
TEST(GuoxinTables, EveryKeyIsHexOfItsFieldAndNoRowIsShadowed) {
  for (const Chain& chain : AllChains()) {
    SCOPED_TRACE(chain.name);
    // The sets start afresh for each chain, because the same keys may well occur in two chains:
    // 0000 with 011132 is a row in both the 3001 and the 6121 table.
    std::set<std::pair<std::string_view, std::string_view>> keys;
    std::set<std::string_view> hardware_only;
    std::set<std::string_view> hardware_all;
    for (const GuoxinRow& row : chain.rows) {
      EXPECT_TRUE(IsUpperHex(row.hardware_key, 4)) << row.hardware_key;
      EXPECT_TRUE(row.three_byte_key.empty() || IsUpperHex(row.three_byte_key, 6))
          << row.three_byte_key;
      // emplace reports false in second when the pair is already there, which means an earlier row
      // has the same two keys.
      EXPECT_TRUE(keys.emplace(row.hardware_key, row.three_byte_key).second)
          << row.hardware_key << " " << row.three_byte_key;
      // An earlier row with this code and no three-byte key would match first, whatever the three
      // bytes are.
      EXPECT_FALSE(hardware_only.contains(row.hardware_key)) << row.hardware_key;
      if (row.three_byte_key.empty()) {
        // The reverse order is refused too. Together the two checks keep each code of a chain
        // either with one hardware-only row or with rows that all have a three-byte key, so moving
        // rows about cannot make one hide another.
        EXPECT_FALSE(hardware_all.contains(row.hardware_key)) << row.hardware_key;
        hardware_only.insert(row.hardware_key);
      }
      // Added only after the checks; done earlier, a hardware-only row would find its own code and
      // fail.
      hardware_all.insert(row.hardware_key);
    }
  }
}

}  // namespace
}  // namespace tavrin
