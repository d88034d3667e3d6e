#include <gtest/gtest.h>

#include <string>

#include "common/text.h"

namespace tavrin {
namespace {

struct NameCase {
  const char* what;
  std::string bytes;
  std::string shown;
};

TEST(FileNameToText, KeepsUtf8AndDecodesTheRestAsGbk) {
  const NameCase cases[] = {
      {"plain ASCII", "/tmp/fw 1.bin", "/tmp/fw 1.bin"},
      {"UTF-8 Chinese", "/home/用户/海尔 固件.bin", "/home/用户/海尔 固件.bin"},
      {"GBK name", "/tmp/\xBA\xA3\xB6\xFB.bin", "/tmp/海尔.bin"},
      {"UTF-8 folder, GBK name", "/home/用户/\xBA\xA3\xB6\xFB.bin", "/home/用户/海尔.bin"},
      // D2 BB (一) alone would be well-formed UTF-8 (U+04BB); within a GBK run it is GBK.
      {"GBK pair that looks like UTF-8", "/\xBA\xA3\xD2\xBB", "/海一"},
      {"GBK pair with an ASCII trail byte", "/\x81\x40x", "/丂x"},
      {"lone bad byte",
       "/a\xFF"
       "b",
       "/a\uFFFDb"},
      {"cut GBK pair at the end", "/a\xBA", "/a\uFFFD"},
      {"overlong UTF-8 is read as GBK", "/\xC0\xAF", "/蜡"},
      {"empty", "", ""},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(FileNameToText(c.bytes), c.shown) << c.what;
  }
}

TEST(GbkConversionAvailable, HoldsOnThisSystem) {
  EXPECT_TRUE(GbkConversionAvailable());
}

}  // namespace
}  // namespace tavrin
