/*
 * Checks the helpers that show slices of a firmware image in window units, and the row chain that
 * identifies a receiver by its keys. Each fixture case gets a new unit model, passes a few bytes
 * to a helper and reads the resulting text back from the unit. Positions are 1-based, and several
 * cases cover slices that run past the end of the data. The last case runs whole rows on a window
 * context, whose keys look at the loaded file or at the unpacked application.
 */
#include "identify/statement_forms.h"

#include <gtest/gtest.h>

#include <array>

#include "support/test_images.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

class StatementFormsTest : public ::testing::Test {
 protected:
  UnitModel units = CreateUnitModel();
};

TEST_F(StatementFormsTest, HexFieldsShowWhatExistsOfTheSlice) {
  const Bytes image = BytesFromHex("07 00 78 56 34 12");
  ShowHexField(units, Unit::硬件框, image, 1, 2);
  EXPECT_EQ(units.GetText(Unit::硬件框), "0700");
  ShowReversedHexField(units, Unit::硬件框, image, 1, 2);
  EXPECT_EQ(units.GetText(Unit::硬件框), "0007");
  ShowReversedHexField(units, Unit::序列号框, image, 3, 4);
  EXPECT_EQ(units.GetText(Unit::序列号框), "12345678");
  // Only two of the four bytes lie inside the image: those two, higher position first.
  ShowReversedHexField(units, Unit::序列号框, image, 5, 4);
  EXPECT_EQ(units.GetText(Unit::序列号框), "1234");
  // Position 7 is one past the last of the six bytes, so nothing of the slice exists and the text
  // is empty.
  ShowHexField(units, Unit::软件框, image, 7, 2);
  EXPECT_EQ(units.GetText(Unit::软件框), "");
  // D90A, high byte first, is 55562, which as a Modified Julian Date is 1 January 2011.
  ShowDateField(units, Unit::时间框, BytesFromHex("D9 0A"), 1, 2);
  EXPECT_EQ(units.GetText(Unit::时间框), "20110101");
}

TEST_F(StatementFormsTest, TextFieldStopsAtTheFirstZeroByteAndDecodesGbk) {
  ShowTextField(units, Unit::型号框, BytesFromHex("30 33 00 41"), 1, 4);
  EXPECT_EQ(units.GetText(Unit::型号框), "03");
  ShowTextField(units, Unit::型号框, BytesFromHex("30 33 34 41"), 1, 4);
  EXPECT_EQ(units.GetText(Unit::型号框), "034A");
  // GBK uses two bytes per character here: BA A3 is 海 and B6 FB is 尔.
  ShowTextField(units, Unit::型号框, BytesFromHex("BA A3 B6 FB"), 1, 4);
  EXPECT_EQ(units.GetText(Unit::型号框), "海尔");
}

TEST_F(StatementFormsTest, PackedDateAlwaysWritesTheThreeSigns) {
  ShowPackedDate(units, BytesFromHex("00 20 10 07 30"), 2);
  EXPECT_EQ(units.GetText(Unit::时间框), "2010年07月30日");
  // The day would be byte 4 of a three-byte image, so its digits are missing while 日 is still
  // written.
  ShowPackedDate(units, BytesFromHex("20 10 07"), 1);
  EXPECT_EQ(units.GetText(Unit::时间框), "2010年07月日");
  // This overload takes a position and length for each part and reads them as text. The month
  // slice 37 00 ends at its zero byte, which gives 7 and not 07.
  ShowPackedDate(units, BytesFromHex("32 30 31 30 00 37 00 33 30"), {1, 4}, {6, 2}, {8, 2});
  EXPECT_EQ(units.GetText(Unit::时间框), "2010年7月30日");
}

TEST_F(StatementFormsTest, HexCodeToTextWritesTheFirstMatchOrNothing) {
  constexpr std::array<CodeText, 3> kPairs = {{{"00", "左旋"}, {"01", "右旋"}, {"02", "右旋"}}};
  // Emptying the label first makes the empty result below independent of the text a new model
  // starts with.
  units.SetText(Unit::极化标签, "");
  HexCodeToText(units, Unit::极化标签, BytesFromHex("03"), 1, 1, kPairs);
  EXPECT_EQ(units.GetText(Unit::极化标签), "");
  HexCodeToText(units, Unit::极化标签, BytesFromHex("01"), 1, 1, kPairs);
  EXPECT_EQ(units.GetText(Unit::极化标签), "右旋");
  // Codes are upper-case Hex text: a lower-case code never matches.
  constexpr std::array<CodeText, 1> kLower = {{{"2e40", "11840"}}};
  units.SetText(Unit::频率标签, "");
  HexCodeToText(units, Unit::频率标签, BytesFromHex("2E 40"), 1, 2, kLower);
  EXPECT_EQ(units.GetText(Unit::频率标签), "");
}

TEST_F(StatementFormsTest, DerivedLabelMapsTheTextOfTheBox) {
  constexpr std::array<CodeText, 2> kMap = {{{"2023E", "小海尔"}, {"2023", "大海尔"}}};
  // The row 2023E comes first but must not match 2023: the whole text is compared, not a prefix.
  DerivedLabel(units, Unit::视频解码框, "2023", Unit::视频解码标签, kMap);
  EXPECT_EQ(units.GetText(Unit::视频解码框), "2023");
  EXPECT_EQ(units.GetText(Unit::视频解码标签), "大海尔");
  units.SetText(Unit::视频解码标签, "");
  DerivedLabel(units, Unit::视频解码框, "3121", Unit::视频解码标签, kMap);
  EXPECT_EQ(units.GetText(Unit::视频解码框), "3121");
  EXPECT_EQ(units.GetText(Unit::视频解码标签), "");
}

TEST(FingerprintTest, NeedsTheWholeConstantInsideTheSource) {
  const Bytes image = BytesFromHex("00 11 22 33 44 55");
  EXPECT_TRUE(FingerprintTest(image, 2, BytesFromHex("11 22 33 44")));
  EXPECT_FALSE(FingerprintTest(image, 2, BytesFromHex("11 22 33 45")));
  // The constant ends in 00 00 so that a comparison treating missing bytes as zeros would wrongly
  // succeed here.
  EXPECT_FALSE(FingerprintTest(image, 5, BytesFromHex("44 55 00 00")));  // 2 bytes before the end
  EXPECT_FALSE(FingerprintTest(Bytes{}, 1, BytesFromHex("00")));
}

TEST(IdentificationChain, FirstRowWhoseKeysAllHoldWritesAndEndsTheChain) {
  testing::CreatedWindow window;
  window.context.loaded_file_data = BytesFromHex("02 01 41 42 00 34 12");
  window.context.unpacked_application = BytesFromHex("AA BB");
  // The first key holds, but bytes 41 42 00 read as AB, not AB0, so the row fails on its second
  // key.
  constexpr RowKey kFailsSecond[] = {{KeyKind::Hex, 1, 2, "0201"}, {KeyKind::Text, 3, 3, "AB0"}};
  constexpr RowKey kHolds[] = {{KeyKind::Text, 3, 3, "AB"},
                               {KeyKind::ReversedHex, 6, 2, "1234"},
                               {KeyKind::Fingerprint, 1, 0, "02 01"},
                               {KeyKind::ApplicationFingerprint, 2, 0, "BB"}};
  // The second and third rows share their keys. Finding 乙 and X afterwards shows that the third
  // row did not write over the second.
  const IdentificationRowSpec rows[] = {
      {kFailsSecond, {"甲", "2023E", "小海尔", "1108", "中天联科", "5812", "双晶", "十芯", {}}},
      {kHolds, {"乙", "2023", "大海尔", "", "", "AV2020", "单晶", "六芯", "机器型号：X"}},
      {kHolds, {"丙", "", "", "", "", "", "", "", "机器型号：Y"}},
  };
  EXPECT_TRUE(IdentificationChain(window.context, rows));
  const UnitModel& u = window.units();
  EXPECT_EQ(u.GetText(Unit::生产厂家标签), "乙");
  EXPECT_EQ(u.GetText(Unit::视频解码框), "2023");
  EXPECT_EQ(u.GetText(Unit::视频解码标签), "大海尔");
  EXPECT_EQ(u.GetText(Unit::高频头框), "AV2020");
  EXPECT_EQ(u.GetText(Unit::晶振数量框), "单晶");
  EXPECT_EQ(u.GetText(Unit::面板芯数框), "六芯");
  EXPECT_EQ(u.GetText(Unit::机器型号标签), "机器型号：X");

  window.context.unpacked_application.clear();  // the application key now fails
  EXPECT_FALSE(IdentificationChain(window.context, rows));
}

}  // namespace
}  // namespace tavrin
