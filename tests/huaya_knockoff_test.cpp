/*
 * Checks three knock-off Huaya branches over a shared image builder: the order in which they write
 * units, and the texts that remain. KnockoffImage puts the same values at the places that the
 * scheme reads, so one set of block texts fits every case. WritesInItsOrder calls the branch
 * through its pointer and records the writes, while ShowsItsFixedTextsAndTheBlock goes through
 * Identify and so also checks the classification. A last test cuts the image short before the
 * software field.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "identify/huaya_knockoff_branches.h"
#include "support/huaya_images.h"
#include "support/test_images.h"
#include "support/unit_checks.h"

namespace tavrin {
namespace {

using testing::CreatedWindow;
using testing::Expected;
using testing::ExpectTexts;
using testing::HuayaImage;
using testing::HuayaScheme;
using Changes = std::vector<std::pair<Unit, UnitProperty>>;

const auto B = [](const char* hex) { return BytesFromHex(hex); };

Changes TextWrites(std::initializer_list<Unit> units) {
  Changes changes;
  for (Unit unit : units) changes.emplace_back(unit, UnitProperty::Text);
  return changes;
}

Changes Joined(std::initializer_list<Changes> parts) {
  Changes all;
  for (const Changes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Left comes before width; the order counts, because whole lists of changes are compared.
const Changes kPlacement = {{Unit::时间框, UnitProperty::Left},
                            {Unit::时间框, UnitProperty::Width}};
// The block is split after its third step because the iron case branch can write the maker name
// there. The operator is part of the list since the platform byte of these images is 01.
const Changes kSteps1To3 = TextWrites({Unit::平台框, Unit::运营商标签, Unit::制造商框});
const Changes kSteps4To9 = TextWrites(
    {Unit::硬件框, Unit::型号框, Unit::序列号框, Unit::版本框, Unit::时间框, Unit::软件框});
const Changes kMaker = TextWrites({Unit::生产厂家标签});
// The order shared by the iron case and Shangguangdian branches. SingleDualCrystal writes the same
// seven units with the panel before the tuner and so needs its own list.
const Changes kChipSet =
    TextWrites({Unit::视频解码框, Unit::视频解码标签, Unit::信号解调框, Unit::信号解调标签,
                Unit::高频头框, Unit::晶振数量框, Unit::面板芯数框});

// The block with a maker byte, hardware code 0003, serial number 12345678, version 0102
// and model 05; the date 2010-07-30 and the software bytes at the branch's places.
Bytes KnockoffImage(HuayaScheme scheme, const char* maker, long long length = 0xC0000) {
  Bytes block = B("01 00 03 00 78 56 34 12 02 01 05");
  // The maker text must hold at least one hex byte, as at() throws on an empty result.
  block[1] = B(maker).at(0);
  // This scheme reads date and software near 0xBDB99, the others near 0x3FF95. The software bytes
  // are stored as 34 12 here and as 12 34 below, and both come out as 1234. The default length of
  // 0xC0000 covers either place.
  if (scheme == HuayaScheme::SingleDualCrystal) {
    return HuayaImage(scheme, length,
                      {{testing::kHuayaBlock, block},
                       {0xBDB99, B("34 12")},  // shown reversed
                       {0xBDB9D, B("20 10 07 30")}});
  }
  return HuayaImage(scheme, length,
                    {{testing::kHuayaBlock, block},
                     {0x3FF95, B("12 34")},  // shown as stored
                     {0x3FF9D, B("20 10 07 30")}});
}

// One branch with one maker byte. The maker text serves twice, as the byte put into the image and
// as the text expected in the maker field, so it must be written the way the field shows it.
struct KnockoffCase {
  const char* name;
  HuayaScheme scheme;
  void (*branch)(AppContext&);
  const char* maker;  // the maker byte
  const char* scheme_text;
  Changes order;
  // The fixed texts that differ between the files.
  const char* maker_name;
  const char* tuner;
  const char* crystals;
  const char* panel;
};

void PrintTo(const KnockoffCase& c, std::ostream* os) {
  *os << c.name;
}

class HuayaKnockoffTest : public ::testing::TestWithParam<KnockoffCase> {};

// The recorder is attached after the image is loaded and before the branch runs, so the record
// holds the branch's own writes.
TEST_P(HuayaKnockoffTest, WritesInItsOrder) {
  const KnockoffCase& c = GetParam();
  CreatedWindow window;
  window.context.loaded_file_data = KnockoffImage(c.scheme, c.maker);
  testing::ChangeRecorder recorder(window.units());
  c.branch(window.context);
  EXPECT_EQ(recorder.changes(), c.order);
}

// An empty maker_name is checked like any other text: the label must stay empty when the branch
// names no maker.
TEST_P(HuayaKnockoffTest, ShowsItsFixedTextsAndTheBlock) {
  const KnockoffCase& c = GetParam();
  CreatedWindow window;
  window.Identify(KnockoffImage(c.scheme, c.maker));
  const UnitModel& units = window.units();
  EXPECT_EQ(units.GetText(Unit::机型标签), c.scheme_text);
  ExpectTexts(units, {{Unit::生产厂家标签, c.maker_name},
                      {Unit::视频解码框, "HTV903"},
                      {Unit::视频解码标签, "华亚"},
                      {Unit::信号解调框, "1108"},
                      {Unit::信号解调标签, "中天联科"},
                      {Unit::高频头框, c.tuner},
                      {Unit::晶振数量框, c.crystals},
                      {Unit::面板芯数框, c.panel},
                      {Unit::机器型号标签, ""}});
  ExpectTexts(units, {{Unit::平台框, "01"},
                      {Unit::制造商框, c.maker},
                      {Unit::运营商标签, "村村通平台"},
                      {Unit::硬件框, "0003"},
                      {Unit::序列号框, "12345678"},
                      {Unit::版本框, "0102"},
                      {Unit::型号框, "05"},
                      {Unit::时间框, "2010年07月30日"},
                      {Unit::软件框, "1234"}});
  EXPECT_EQ(units.State(Unit::时间框).left, 384);
  EXPECT_EQ(units.State(Unit::时间框).width, 106);
}

// The iron case branch names its maker for byte 12, between steps 3 and 4; with byte 21 that write
// is missing and the label stays empty. Shangguangdian gets byte 12 as well and still names no
// maker. SingleDualCrystal writes the maker first and its chip texts after the block, whereas the
// other two start with the chip texts.
INSTANTIATE_TEST_SUITE_P(
    Files, HuayaKnockoffTest,
    ::testing::Values(
        KnockoffCase{"SingleDualCrystal", HuayaScheme::SingleDualCrystal,
                     &RunHuayaSingleDualCrystalBranch, "12",
                     "此文件用于华亚 HTV903+1108组合6芯单双晶",
                     // The panel text comes before the tuner text.
                     Joined({kMaker, kPlacement, kSteps1To3, kSteps4To9,
                             TextWrites({Unit::视频解码框, Unit::视频解码标签, Unit::信号解调框,
                                         Unit::信号解调标签, Unit::面板芯数框, Unit::高频头框,
                                         Unit::晶振数量框})}),
                     "三星数码王/小霸王/天地星/松下科技星", "5812", "单双晶", "六芯"},
        KnockoffCase{"IronCaseOfMaker12", HuayaScheme::IronCase, &RunHuayaIronCaseBranch, "12",
                     "此文件用于华亚 HTV903+1108组合卓异铁壳山寨机",
                     Joined({kChipSet, kPlacement, kSteps1To3, kMaker, kSteps4To9}),
                     "华亚山寨机卓异铁壳专用文件", "5810", "双晶", "十芯"},
        KnockoffCase{"IronCaseOfAnotherMaker", HuayaScheme::IronCase, &RunHuayaIronCaseBranch, "21",
                     "此文件用于华亚 HTV903+1108组合卓异铁壳山寨机",
                     Joined({kChipSet, kPlacement, kSteps1To3, kSteps4To9}), "", "5810", "双晶",
                     "十芯"},
        KnockoffCase{
            "ShangguangdianNamesNoMaker", HuayaScheme::Shangguangdian,
            &RunHuayaShangguangdianBranch, "12", "此文件用于上广电华亚 HTV903+1108组合山寨机",
            Joined({kChipSet, kPlacement, kSteps1To3, kSteps4To9}), "", "5812", "双晶", "十芯"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HuayaSingleDualCrystalBranch, ImageEndingBeforeItsSoftwareFieldShowsTheBlockAsUsual) {
  CreatedWindow window;
  // The image ends at 0xBDB98, one byte before the software field at 0xBDB99, so the date at
  // 0xBDB9D is missing too. The date then shows its three unit characters without digits and the
  // software text is empty. The block lies earlier and is shown in full, and the panel text,
  // written after the block, shows that the branch does not stop at the missing fields.
  window.Identify(KnockoffImage(HuayaScheme::SingleDualCrystal, "12", 0xBDB98));
  ExpectTexts(window.units(), {{Unit::时间框, "年月日"},
                               {Unit::软件框, ""},
                               {Unit::平台框, "01"},
                               {Unit::制造商框, "12"},
                               {Unit::硬件框, "0003"},
                               {Unit::序列号框, "12345678"},
                               {Unit::版本框, "0102"},
                               {Unit::型号框, "05"},
                               {Unit::面板芯数框, "六芯"}});
}

}  // namespace
}  // namespace tavrin
