/*
 * Checks the steps of identification around the family branches: the scheme text, the file size
 * verdict, the choice of a branch and the clearing of old results. Some tests run Identify in a
 * window on a built image; others call SelectFamily or ClearResultFields directly. The link
 * between the steps is the scheme text, since SelectFamily gets nothing else to choose a family
 * from. Lanqi images serve where the shared steps are wanted alone, because they are recognised
 * but belong to no family.
 */
#include "identify/identify_firmware.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "support/test_images.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

using testing::CreatedWindow;
using testing::MakeImage;

// An image the classifier does recognise but that no family branch takes.
Bytes LanqiImage(long long length, std::initializer_list<testing::Patch> patches = {}) {
  Bytes image = MakeImage(length, patches);
  // Copied in after the patches, so patches at positions 1 to 4 are overwritten. The copy does not
  // check the length: the image must have at least four bytes.
  const Bytes signature = BytesFromHex("0F 00 00 10");
  std::copy(signature.begin(), signature.end(), image.begin());
  return image;
}

struct SizeCase {
  const char* name;
  Bytes image;
  const char* verdict;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.name;
}

class FileSizeVerdictTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FileSizeVerdictTest, WritesTheVerdict) {
  CreatedWindow window;
  window.Identify(GetParam().image);
  // Makes sure that the image was recognised, since the verdict is not written for an unrecognised
  // one.
  EXPECT_EQ(window.units().GetText(Unit::机型标签), "澜启");
  EXPECT_EQ(window.units().GetText(Unit::文件大小标签), GetParam().verdict);
}

const Bytes kMirror = BytesFromHex("00 00 10 AB");  // bytes 2 to 5 of a Lanqi image with AB

// From 2097152 bytes on, the size alone gives two megabytes, even with no mirror. Below that,
// bytes 2 to 5 must appear again one megabyte later, at 0x100002 to 0x100005. A length of 1048581
// is 0x100005 and just holds all four; the patch sets three of them and the fourth equals byte 5
// because both are filler. One byte less cuts the mirror, and the verdict is one megabyte.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FileSizeVerdictTest,
    ::testing::Values(SizeCase{"Exactly2MB", LanqiImage(2097152, {{5, BytesFromHex("AB")}}),
                               "所打开文件大小为2兆文件"},
                      SizeCase{"Larger", LanqiImage(2097153), "所打开文件大小为2兆文件"},
                      SizeCase{"JustShortMirrored",
                               LanqiImage(2097151, {{5, BytesFromHex("AB")}, {0x100002, kMirror}}),
                               "所打开文件大小为2兆文件"},
                      SizeCase{"JustShortNotMirrored",
                               LanqiImage(2097151, {{5, BytesFromHex("AB")}}),
                               "所打开文件大小为1兆文件"},
                      SizeCase{"MirrorComplete",
                               LanqiImage(1048581, {{0x100002, BytesFromHex("00 00 10")}}),
                               "所打开文件大小为2兆文件"},
                      SizeCase{"MirrorCutToThreeBytes",
                               LanqiImage(1048580, {{0x100002, BytesFromHex("00 00 10")}}),
                               "所打开文件大小为1兆文件"},
                      SizeCase{"FourBytes", LanqiImage(4), "所打开文件大小为1兆文件"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IdentifyFirmware, TinyImagesAreAnsweredWithoutAVerdictWhenUnrecognised) {
  // Lengths of 0, 1 and 3 bytes, the last two being the start of the four-byte Lanqi signature: a
  // partial match must not count, nor may the comparison run past the end.
  for (const Bytes& image : {Bytes{}, BytesFromHex("0F"), BytesFromHex("0F 00 00")}) {
    CreatedWindow window;
    window.Identify(image);
    EXPECT_EQ(window.units().GetText(Unit::机型标签), "抱歉！系统无法识别");
    EXPECT_EQ(window.units().GetText(Unit::文件大小标签), "");
  }
}

TEST(IdentifyFirmware, ThreeByteHaierStartGetsEmptySchemeAndTheOneMegabyteVerdict) {
  CreatedWindow window;
  // Three bytes are enough for the short Haier start but for none of the bytes that tell the Haier
  // schemes apart. An empty scheme is thus not the same as an unrecognised image, and the verdict
  // is still written.
  window.Identify(BytesFromHex("02 01 00"));
  EXPECT_EQ(window.units().GetText(Unit::机型标签), "");
  EXPECT_EQ(window.units().GetText(Unit::文件大小标签), "所打开文件大小为1兆文件");
}

struct RouteCase {
  const char* scheme;
  // Without a value, the scheme has no branch of its own.
  std::optional<Family> family;
};

class FamilyKeywordChainTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(FamilyKeywordChainTest, RoutesTheSchemeText) {
  // Adds the text to the failure message, as these cases have neither names nor a PrintTo.
  EXPECT_EQ(SelectFamily(GetParam().scheme), GetParam().family) << GetParam().scheme;
}

// Many texts share words, so the keywords and their order matter. The NEC text goes to Guoxin6121,
// and its D61216 contains 6121. 卓异 occurs both in a dedicated scheme and in the iron case one, and
// 山寨机 in both the iron case and the Shangguangdian texts. 双模 occurs in Haier and AVL1118 texts,
// yet 华亚双模 has no family.
INSTANTIATE_TEST_SUITE_P(
    SchemeTexts, FamilyKeywordChainTest,
    ::testing::Values(
        RouteCase{"大海尔 2023+1108组合", Family::Haier},
        RouteCase{"小海尔 2023E+1108组合", Family::Haier},
        RouteCase{"小海尔双模 2023E+1108+3103组合", Family::Haier},
        RouteCase{"小海尔 2023E+3121组合", Family::Haier},
        RouteCase{"小海尔双模 2023E+3121+3103组合", Family::Haier},
        RouteCase{"国芯 3001+1121组合", Family::Guoxin3001},
        RouteCase{"国芯 3001+1108组合", Family::Guoxin3001},
        RouteCase{"国芯 6121单芯片", Family::Guoxin6121},
        RouteCase{"NEC D61216+1108组合", Family::Guoxin6121},
        RouteCase{"此文件用于华亚正版机或高仿机", Family::HuayaGenuine},
        RouteCase{"此文件是华亚 HTV903+1108组合高斯贝尔专用", Family::HuayaDedicated},
        RouteCase{"此文件是华亚 HTV903+1108组合皇视专用", Family::HuayaDedicated},
        RouteCase{"此文件是华亚 HTV903+1108组合卓异专用", Family::HuayaDedicated},
        RouteCase{"此文件是华亚 HTV903+1108组合天诚专用", Family::HuayaDedicated},
        RouteCase{"华亚Y系列", Family::HuayaYSeries},
        RouteCase{"此文件用于华亚 HTV903+1108组合6芯单双晶", Family::HuayaSingleDualCrystal},
        RouteCase{"此文件用于华亚 HTV903+1108组合卓异铁壳山寨机", Family::HuayaIronCase},
        RouteCase{"此文件用于上广电华亚 HTV903+1108组合山寨机", Family::HuayaShangguangdian},
        RouteCase{"中天联科单模 AVL1118方案", Family::Avl1118SingleMode},
        RouteCase{"中天联科双模 AVL1118+3103组合", Family::Avl1118DualMode},
        RouteCase{"阿里 M3330+1108组合方案", Family::Ali}, RouteCase{"华亚双模", std::nullopt},
        RouteCase{"澜启", std::nullopt}, RouteCase{"其乐达 CT216+1108组合方案", std::nullopt},
        RouteCase{"摩托罗拉 HM1521+1108组合", std::nullopt},
        RouteCase{"凌阳 1002AT+1108组合", std::nullopt},
        RouteCase{"AML8213+1108解码方案", std::nullopt},
        RouteCase{"Sti 5105+1108方案", std::nullopt}, RouteCase{"Sti 5119+1108方案", std::nullopt},
        RouteCase{"", std::nullopt}, RouteCase{"抱歉！系统无法识别", std::nullopt}));

TEST(ClearResultFields, EmptiesResultsHidesTheFamilyUnitsAndPlacesTheMovableOnes) {
  CreatedWindow window;
  UnitModel& units = window.units();
  for (const UnitDescription& d : kWindowDescription) {
    // Every unit gets a text and is made visible first, so that a unit the clearing skips can be
    // told from one it resets.
    units.SetText(d.unit, "x");
    units.SetVisible(d.unit, true);
  }
  units.SetWidth(Unit::时间框, 106);
  // An odd width, to show that this box is put back to 56, unlike the date box, whose width is
  // left alone.
  units.SetWidth(Unit::三字节框, 99);
  ClearResultFields(units);

  // The scheme label and the file path box are not cleared with the results, though both would
  // otherwise count as result fields.
  const std::set<Unit> kept = {Unit::机型标签, Unit::文件路径显示框};
  for (const UnitDescription& d : kWindowDescription) {
    // Result fields are the labels and edit boxes without a fixed text. Captions and other kinds
    // of unit must keep their x.
    const bool result_field =
        d.fixed_text.empty() && (d.kind == UnitKind::Label || d.kind == UnitKind::EditBox);
    if (result_field && !kept.contains(d.unit)) {
      EXPECT_EQ(units.GetText(d.unit), "") << d.name;
    } else {
      EXPECT_EQ(units.GetText(d.unit), "x") << d.name;
    }
  }
  for (Unit unit : kFamilySpecificUnits) EXPECT_FALSE(units.State(unit).visible);
  EXPECT_EQ(units.State(Unit::三字节框).top, 120);
  EXPECT_EQ(units.State(Unit::三字节框).width, 56);
  EXPECT_EQ(units.State(Unit::三字节标签).top, 120);
  // The Huaya block display moves this box to 384; clearing brings it back to 394 for the next
  // image.
  EXPECT_EQ(units.State(Unit::时间框).left, 394);
  EXPECT_EQ(units.State(Unit::时间框).width, 106);  // a width once set stays
}

TEST(ClearResultFields, ClearsInItsFixedOrder) {
  CreatedWindow window;
  std::vector<Unit> texts;
  window.units().AddObserver([&](Unit unit, UnitProperty property) {
    if (property == UnitProperty::Text) texts.push_back(unit);
  });
  ClearResultFields(window.units());
  // ASSERT stops the test here on a wrong count, because the indexes up to 28 below would
  // otherwise read past the end of the vector.
  ASSERT_EQ(texts.size(), 29u);
  EXPECT_EQ(texts.front(), Unit::平台框);
  EXPECT_EQ(texts[26], Unit::面板芯数框);
  EXPECT_EQ(texts[27], Unit::机器型号标签);
  EXPECT_EQ(texts[28], Unit::文件大小标签);
}

TEST(IdentifyFirmware, SchemeWithoutBranchWritesOnlySchemeAndVerdict) {
  CreatedWindow window;
  window.Identify(LanqiImage(0x1000));
  // A copy of the whole model, compared below with a window that was only cleared. Apart from the
  // two skipped units, any difference would be a write that a scheme without a branch must not
  // make.
  const UnitModel after = window.units();
  CreatedWindow fresh;
  ClearResultFields(fresh.units());
  for (const UnitDescription& d : kWindowDescription) {
    if (d.unit == Unit::机型标签 || d.unit == Unit::文件大小标签) continue;
    EXPECT_EQ(after.GetText(d.unit), fresh.units().GetText(d.unit)) << d.name;
    EXPECT_EQ(after.State(d.unit).visible, fresh.units().State(d.unit).visible) << d.name;
  }
}

TEST(IdentifyFirmware, SameImageTwiceGivesTheSameFields) {
  CreatedWindow window;
  // Exactly 2097152 bytes with the long Haier start, which leads into the Haier branch; so this
  // repeat covers a family's own fields as well as the shared ones.
  const Bytes image = MakeImage(
      2097152, {{1, BytesFromHex("02 01 00 02 68 00 03")}, {0x1FF01, BytesFromHex("01 12 02 01")}});
  window.Identify(image);
  // Must be a copy: a reference would follow the second run, and the comparison would be of the
  // model with itself.
  const UnitModel first = window.units();
  window.Identify(image);
  for (const UnitDescription& d : kWindowDescription) {
    EXPECT_EQ(window.units().GetText(d.unit), first.GetText(d.unit)) << d.name;
    EXPECT_EQ(window.units().State(d.unit).visible, first.State(d.unit).visible) << d.name;
  }
}

}  // namespace
}  // namespace tavrin
