/*
 * Runs images filled at the field places of four Huaya schemes through identification and checks
 * which bytes reach the window. The date and software bytes differ from place to place, so a
 * branch that reads another branch's place shows a wrong text. FilledImage feeds both tests: the
 * first identifies two images in one window to see what state carries over, the second compares a
 * dump of the units with the texts of a DumpCase.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/huaya_images.h"
#include "support/test_images.h"
#include "support/unit_checks.h"

namespace tavrin {
namespace {

using testing::CreatedWindow;
using testing::HuayaImage;
using testing::HuayaScheme;

const auto B = [](const char* hex) { return BytesFromHex(hex); };

// Every field of the block filled, hardware code 0003, a date and a software field at the
// places of each branch; long enough for all of them.
Bytes FilledImage(HuayaScheme scheme) {
  // Genuine takes its date from 0x4B09D and its software field from 0xDFF96, SingleDualCrystal
  // from 0xBDB9D and 0xBDB99, and the other two from 0x3FF9D and 0x3FF95. Date bytes are shown as
  // hex digits without a range check, so 0A gives the day 0A.
  return HuayaImage(scheme, 0xE0000,
                    {{testing::kHuayaBlock, B("01 12 03 00 78 56 34 12 02 01 05")},
                     {0x3FF95, B("12 34")},
                     {0x3FF9D, B("20 10 07 30")},
                     {0x4B09D, B("20 11 01 0A")},
                     {0xBDB99, B("56 78")},
                     {0xBDB9D, B("20 12 12 21")},
                     {0xDFF96, B("9A BC")}});
}

TEST(HuayaBranches, DateBoxWidthStaysForAHaierImageAfterThem) {
  const Bytes haier = testing::MakeImage(0x200000, {{1, B("02 01 00 02 68 00 03")}});
  for (HuayaScheme scheme : {HuayaScheme::Genuine, HuayaScheme::SingleDualCrystal,
                             HuayaScheme::IronCase, HuayaScheme::Shangguangdian}) {
    SCOPED_TRACE(static_cast<int>(scheme));
    CreatedWindow window;
    window.Identify(FilledImage(scheme));
    EXPECT_EQ(window.units().State(Unit::时间框).left, 384);
    EXPECT_EQ(window.units().State(Unit::时间框).width, 106);
    // The window is reused on purpose of the check: left becomes 480 in the second run, while the
    // width of 106 from the Huaya run stays.
    window.Identify(haier);
    EXPECT_EQ(window.units().GetText(Unit::机型标签), "大海尔 2023+1108组合");
    EXPECT_EQ(window.units().State(Unit::时间框).left, 480);
    EXPECT_EQ(window.units().State(Unit::时间框).width, 106);
  }
}

struct DumpCase {
  const char* name;
  HuayaScheme scheme;
  const char* scheme_text;
  const char* maker;
  const char* date;
  const char* software;
};

// GoogleTest finds this through the namespace of the type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const DumpCase& c, std::ostream* os) {
  *os << c.name;
}

// The text column; the line of an empty text ends at the tab before it.
std::string TextOf(const testing::DumpedLine& line) {
  return line.size() > 6 ? line[6] : "";
}

class HuayaDumpUnitsTest : public ::testing::TestWithParam<DumpCase> {};

TEST_P(HuayaDumpUnitsTest, ShowsTheBranchsFields) {
  using Line = testing::DumpedLine;
  const DumpCase& c = GetParam();
  std::map<std::string, Line> units = testing::DumpedUnits(FilledImage(c.scheme), "huaya.img");
  // This has to come before the lookups below, because operator[] on the map adds an empty line
  // for a name that is absent and would change the count.
  ASSERT_EQ(units.size(), 66u);  // the file's header line and the 65 units
  EXPECT_EQ(TextOf(units["机型标签"]), c.scheme_text);
  // name, visible, enabled, left, top, width, text
  EXPECT_EQ(units["时间框"], (Line{"时间框", "1", "1", "384", "80", "106", c.date}));
  EXPECT_EQ(TextOf(units["软件框"]), c.software);
  EXPECT_EQ(TextOf(units["生产厂家标签"]), c.maker);
  EXPECT_EQ(TextOf(units["硬件框"]), "0003");
  EXPECT_EQ(TextOf(units["序列号框"]), "12345678");
  EXPECT_EQ(TextOf(units["运营商标签"]), "村村通平台");
  EXPECT_EQ(TextOf(units["视频解码框"]), "HTV903");
  EXPECT_EQ(units["时间代码框"][1], "0");  // the family-specific fields stay hidden
}

// The bytes 9A BC show as BC9A for Genuine and 56 78 as 7856 for SingleDualCrystal, second byte
// first; the other two show 12 34 as stored.
INSTANTIATE_TEST_SUITE_P(
    Branches, HuayaDumpUnitsTest,
    ::testing::Values(DumpCase{"Genuine", HuayaScheme::Genuine, "此文件用于华亚正版机或高仿机",
                               "海信华亚正版机", "2011年01月0A日", "BC9A"},
                      DumpCase{"SingleDualCrystal", HuayaScheme::SingleDualCrystal,
                               "此文件用于华亚 HTV903+1108组合6芯单双晶",
                               "三星数码王/小霸王/天地星/松下科技星", "2012年12月21日", "7856"},
                      DumpCase{"IronCase", HuayaScheme::IronCase,
                               "此文件用于华亚 HTV903+1108组合卓异铁壳山寨机",
                               "华亚山寨机卓异铁壳专用文件", "2010年07月30日", "1234"},
                      DumpCase{"Shangguangdian", HuayaScheme::Shangguangdian,
                               "此文件用于上广电华亚 HTV903+1108组合山寨机", "", "2010年07月30日",
                               "1234"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin
