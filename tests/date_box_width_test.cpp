// The date box's width is set by a few branches only and is never put back, so it
// must survive into the images of every branch that only moves the box.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/test_images.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

using testing::CreatedWindow;
using testing::Patch;

struct Scheme {
  const char* name;
  const char* scheme_text;
  std::vector<Patch> start;
  int date_box_left;   // where the branch puts 时间框
  int date_box_width;  // what it sets; 0 when it keeps the width it finds
};

// 2 MB images of zero bytes with the bytes that give each scheme.
const Scheme kWideners[] = {
    {"HuayaGenuine",
     "此文件用于华亚正版机或高仿机",
     {{1, BytesFromHex("3F 01 00 10")}, {0x18, {0x33}}},
     384,
     106},
    {"Avl1118", "中天联科单模 AVL1118方案", {{1, BytesFromHex("24 1A 00 02 40")}}, 384, 92},
};

const Scheme kKeepers[] = {
    {"Haier", "大海尔 2023+1108组合", {{1, BytesFromHex("02 01 00 02 68 00 03")}}, 480, 0},
    {"Guoxin3001", "国芯 3001+1108组合", {{1, BytesFromHex("10 00 00 80")}}, 480, 0},
    {"Guoxin6121", "国芯 6121单芯片", {{1, BytesFromHex("10 00 00 80")}, {0x92, {0xC0}}}, 480, 0},
    {"Ali", "阿里 M3330+1108组合方案", {{1, BytesFromHex("E3 00 00 10")}}, 480, 0},
    {"HuayaHuangshi",
     "此文件是华亚 HTV903+1108组合皇视专用",
     {{1, BytesFromHex("3F 01 00 10")}, {0xF07A, {0x62}}},
     384,
     0},
    {"HuayaTiancheng",
     "此文件是华亚 HTV903+1108组合天诚专用",
     {{1, BytesFromHex("3F 01 00 10")}, {0xF00D, {0xA0}}},
     384,
     0},
};

Bytes SchemeImage(const Scheme& scheme) {
  return testing::Patched(Bytes(0x200000, 0x00), scheme.start);
}

class DateBoxWidthTest : public ::testing::TestWithParam<std::tuple<Scheme, Scheme>> {};

TEST_P(DateBoxWidthTest, ALaterBranchThatOnlyMovesTheBoxKeepsTheWidth) {
  const auto& [widener, keeper] = GetParam();
  CreatedWindow window;
  const UnitState& box = window.units().State(Unit::时间框);

  window.Identify(SchemeImage(widener));
  ASSERT_EQ(window.units().GetText(Unit::机型标签), widener.scheme_text);
  EXPECT_EQ(box.left, widener.date_box_left);
  EXPECT_EQ(box.width, widener.date_box_width);

  window.Identify(SchemeImage(keeper));
  ASSERT_EQ(window.units().GetText(Unit::机型标签), keeper.scheme_text);
  EXPECT_EQ(box.left, keeper.date_box_left);
  EXPECT_EQ(box.width, widener.date_box_width);
}

INSTANTIATE_TEST_SUITE_P(Branches, DateBoxWidthTest,
                         ::testing::Combine(::testing::ValuesIn(kWideners),
                                            ::testing::ValuesIn(kKeepers)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "Then" +
                                  std::get<1>(info.param).name;
                         });

TEST(DateBoxWidth, StaysAtTheWindowsWidthUntilABranchSetsOne) {
  CreatedWindow window;
  const int initial = window.units().State(Unit::时间框).width;
  for (const Scheme& keeper : kKeepers) {
    window.Identify(SchemeImage(keeper));
    EXPECT_EQ(window.units().State(Unit::时间框).width, initial) << keeper.name;
  }
  EXPECT_EQ(initial, 72);
}

}  // namespace
}  // namespace tavrin
