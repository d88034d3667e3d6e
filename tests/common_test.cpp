#include <gtest/gtest.h>

#include <climits>

#include "common/bytes.h"
#include "common/text.h"

namespace tavrin {
namespace {

TEST(MiddleBytes, FollowsThePositionRules) {
  const Bytes b = BytesFromHex("01 02 03 04 05");
  EXPECT_EQ(MiddleBytes(b, 2, 3), BytesFromHex("02 03 04"));
  EXPECT_EQ(MiddleBytes(b, 0, 2), BytesFromHex("01 02"));  // start below 1 counts as 1
  EXPECT_EQ(MiddleBytes(b, -7, 1), BytesFromHex("01"));
  EXPECT_TRUE(MiddleBytes(b, 2, -1).empty());
  EXPECT_TRUE(MiddleBytes(b, 2, 0).empty());
  EXPECT_EQ(MiddleBytes(b, 4, 10), BytesFromHex("04 05"));  // shortened
  EXPECT_TRUE(MiddleBytes(b, 6, 1).empty());
  EXPECT_TRUE(MiddleBytes(Bytes{}, 1, 4).empty());
}

// Positions and counts come from tables and images: at the ends of their range a slice
// is still shortened at the end of the bytes, never wrapped.
TEST(MiddleBytes, ExtremePositionsAndCountsAreShortened) {
  const Bytes b = BytesFromHex("01 02 03 04 05");
  constexpr long long kMin = LLONG_MIN;
  constexpr long long kMax = LLONG_MAX;
  struct Case {
    long long position;
    const char* past_the_end;  // what every count reaching the end or beyond gives
    const char* one_byte;
  };
  const Case cases[] = {
      {kMin, "01 02 03 04 05", "01"},
      {-1, "01 02 03 04 05", "01"},
      {0, "01 02 03 04 05", "01"},
      {1, "01 02 03 04 05", "01"},
      {5, "05", "05"},
      {6, "", ""},
      {kMax, "", ""},
  };
  for (const Case& c : cases) {
    for (const long long count : {kMin, -1LL, 0LL}) {
      EXPECT_TRUE(MiddleBytes(b, c.position, count).empty()) << c.position << " " << count;
    }
    EXPECT_EQ(MiddleBytes(b, c.position, 1), BytesFromHex(c.one_byte)) << c.position;
    for (const long long count : {5LL, 6LL, kMax - 1, kMax}) {
      EXPECT_EQ(MiddleBytes(b, c.position, count), BytesFromHex(c.past_the_end))
          << c.position << " " << count;
    }
  }
  EXPECT_TRUE(MiddleBytes(Bytes{}, kMin, kMax).empty());
}

TEST(FindBytesPosition, FindsFirstOneBasedOrMinusOne) {
  const Bytes b = BytesFromHex("00 41 42 00 41 42");
  EXPECT_EQ(FindBytesPosition(b, BytesFromHex("41 42")), 2);
  EXPECT_EQ(FindBytesPosition(b, BytesFromHex("41 42"), 3), 5);
  EXPECT_EQ(FindBytesPosition(b, BytesFromHex("41 42"), 6), -1);
  EXPECT_EQ(FindBytesPosition(b, BytesFromHex("42 43")), -1);
  EXPECT_EQ(FindBytesPosition(b, Bytes{}), -1);
  EXPECT_EQ(FindBytesPosition(Bytes{}, BytesFromHex("00")), -1);
  EXPECT_EQ(FindBytesPosition(b, BytesFromHex("00 41 42 00 41 42 00")), -1);
  EXPECT_EQ(FindBytesPosition(b, BytesFromHex("41 42"), LLONG_MIN), 2);
  EXPECT_EQ(FindBytesPosition(b, BytesFromHex("41 42"), LLONG_MAX), -1);
}

TEST(FindTextPosition, IsCaseSensitiveAndCountsFromOne) {
  EXPECT_EQ(FindTextPosition("NEC D61216+1108组合", "6121"), 6);
  EXPECT_EQ(FindTextPosition("华亚Y系列", "y系列"), -1);
  EXPECT_EQ(FindTextPosition("", "海尔"), -1);
  EXPECT_EQ(FindTextPosition("海尔", ""), -1);
}

TEST(Gbk, DecodesImageBytesAndNeverFails) {
  EXPECT_EQ(GbkToText(BytesFromHex("BA A3 B6 FB 41")), "海尔A");
  // FF starts no GBK character, so it alone becomes U+FFFD and the 42 after it still reads as B.
  EXPECT_EQ(GbkToText(BytesFromHex("41 FF 42")), "A\uFFFDB");
  EXPECT_EQ(GbkToText(BytesFromHex("41 BA")), "A\uFFFD");  // cut in the middle of a character
  EXPECT_EQ(TextToGbk("海尔A"), BytesFromHex("BA A3 B6 FB 41"));
  EXPECT_EQ(TextToGbk("Ａ１"), BytesFromHex("A3 C1 A3 B1"));
}

}  // namespace
}  // namespace tavrin
