/*
 * Checks the conversions that turn image bytes into shown text: hex pairs, hex text to decimal,
 * and two-byte date codes to calendar dates.
 */
#include "identify/formatters.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(BytesToHexText, WritesUpperCasePairsWithALineBreakAfterEvery16thByte) {
  EXPECT_EQ(BytesToHexText({}), "");
  EXPECT_EQ(BytesToHexText(BytesFromHex("0A 00 FF")), "0A00FF");
  const std::string line16(32, '0');
  // The break belongs to the 16th byte itself, so it appears even when nothing follows.
  EXPECT_EQ(BytesToHexText(Bytes(16, 0x00)), line16 + "\r\n");
  EXPECT_EQ(BytesToHexText(Bytes(17, 0x00)), line16 + "\r\n00");
  EXPECT_EQ(BytesToHexText(Bytes(32, 0x00)), line16 + "\r\n" + line16 + "\r\n");
}

struct DecimalCase {
  const char* hex;
  const char* decimal;
};

class HexTextToDecimalTextTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(HexTextToDecimalTextTest, IsExact) {
  EXPECT_EQ(HexTextToDecimalText(GetParam().hex), GetParam().decimal);
}

// Full-width characters count like their plain forms, and a character that is no hex digit counts
// as its code minus 48. In ＤＹ０Ａ the Y gives 89 - 48 = 41, so 13*4096 + 41*256 + 0 + 10 = 63754.
// The long cases go beyond 64 and 128 bits, so the sum must not be kept in a machine integer.
INSTANTIATE_TEST_SUITE_P(
    Cases, HexTextToDecimalTextTest,
    ::testing::Values(DecimalCase{"", "0"}, DecimalCase{"0", "0"}, DecimalCase{"D90A", "55562"},
                      DecimalCase{"d90a", "55562"}, DecimalCase{"ＤＹ０Ａ", "63754"},
                      DecimalCase{"ｄ９０ａ", "55562"},
                      DecimalCase{"FFFFFFFFFFFFFFFFFFFF", "1208925819614629174706175"},
                      DecimalCase{"1G", "39"},  // G counts 71 - 48
                      DecimalCase{" ", "-16"},  // a blank counts 32 - 48
                      DecimalCase{"1 ", "0"},   // 16 - 16
                      DecimalCase{"10000000000000000000000000000000 ",
                                  "340282366920938463463374607431768211440"}));

struct DateCase {
  const char* bytes;
  const char* date;
};

class DateCodeToTextTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateCodeToTextTest, GivesEightDigits) {
  EXPECT_EQ(DateCodeToText(BytesFromHex(GetParam().bytes)), GetParam().date);
}

// The code is a big-endian count of days from 17 November 1858: D9 0A is 55562, which gives 1
// January 2011. A lone byte 10 counts as 16 days, not as the high half of a pair.
INSTANTIATE_TEST_SUITE_P(Cases, DateCodeToTextTest,
                         ::testing::Values(DateCase{"D9 0A", "20110101"},
                                           DateCase{"00 00", "18581117"},
                                           DateCase{"FF FF", "20380422"},
                                           DateCase{"10", "18581203"},  // image ends inside
                                           DateCase{"", "18581117"},
                                           DateCase{"DC 5D", "20130501"}));

}  // namespace
}  // namespace tavrin
