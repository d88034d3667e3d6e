/*
 * Checks the text that ClassifyFirmwareScheme gives for an image, with no window involved. The
 * images carry a signature at position 1, counted from 1, and further bytes at fixed positions
 * that split a signature into several schemes. Most cases sit in one table; Haier and Huaya build
 * the images for the two signatures with the most sub-tests. A separate test covers the letter
 * run, whose position decides between Huaya schemes.
 */
#include "identify/scheme_classifier.h"

#include <gtest/gtest.h>

#include "support/test_images.h"

namespace tavrin {
namespace {

using testing::MakeImage;
using testing::Patch;

constexpr long long kTwoMegabytes = 2097152;
constexpr long long kSmall = 0x20000;  // long enough for every fixed position but the Haier ones

// The 58 consecutive values 41 to 7A, which include the six characters between the capital and the
// small letters.
Bytes LetterRun() {
  Bytes run;
  for (int c = 0x41; c <= 0x7A; ++c) run.push_back(static_cast<std::uint8_t>(c));
  return run;
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique in the table.
struct ClassifyCase {
  const char* name;
  Bytes image;
  const char* scheme;
};

void PrintTo(const ClassifyCase& c, std::ostream* os) {
  *os << c.name;
}

class ClassifyFirmwareSchemeTest : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyFirmwareSchemeTest, GivesTheSchemeText) {
  EXPECT_EQ(ClassifyFirmwareScheme(GetParam().image), GetParam().scheme);
}

// Begins with the three bytes of kSig2. An image of exactly two megabytes with this start is 大海尔;
// one byte shorter, it falls through to the kSig2 tests and can end with an empty scheme.
const Bytes kSig1 = BytesFromHex("02 01 00 02 68 00 03");
const Bytes kSig2 = BytesFromHex("02 01 00");
// The byte at 0x5BF goes before the one at 0x92: 33 there gives 3001+1121 even when 0x92 holds C0,
// which alone gives 6121. With none of the tested bytes the result is 3001+1108.
const Bytes kSig3 = BytesFromHex("10 00 00 80");
const Bytes kSig4 = BytesFromHex("3F 01 00 10");
// The byte at 0x338 tells dual from single mode, and E0 counts as dual only if 9F does not stand
// before it, while 98 after 9F is dual. An image of 0x337 bytes ends just before that byte and is
// single mode.
const Bytes kSig10 = BytesFromHex("24 1A 00 02 40");
const Bytes kSig13 = BytesFromHex("44 56 42 4C 49 4E 4B");

Bytes Haier(std::initializer_list<Patch> patches) {
  // One byte short of two megabytes, so the exact-size test for the large Haier cannot apply, yet
  // long enough for 0x1FF04, where the sub-tests start. The filler EE keeps unpatched positions
  // from matching by chance. For example, 02 81 at 0x1FF03 gives the dual mode text, and adding F2
  // at 0x229 turns it into 2023E+3121.
  Bytes image = MakeImage(kTwoMegabytes - 1, patches, 0xEE);
  std::copy(kSig2.begin(), kSig2.end(), image.begin());
  return image;
}

Bytes Huaya(std::initializer_list<Patch> patches) {
  // With the filler alone no sub-test matches, and the result is the 高斯贝尔 text, as HuayaNone
  // shows. Patches must stay clear of positions 1 to 4, because the signature is copied over them
  // afterwards.
  Bytes image = MakeImage(0x20000, patches, 0xEE);
  std::copy(kSig4.begin(), kSig4.end(), image.begin());
  return image;
}

const auto B = [](const char* hex) { return BytesFromHex(hex); };

// Several cases set two deciding bytes to fix which goes first: 62 at 0xF07A beats 33 at 0x18, and
// A0 at 0xF00D gives the iron case only together with 57 at 0x18, otherwise 天诚. Others stop the
// image early: with 0x1FF03 bytes the one at 0x1FF04 is missing, and a Huaya image of four bytes
// has nothing but its signature. Missing bytes must simply not match. The images of 3, 4 and 8
// bytes show that the other signatures need no more than their own length.
INSTANTIATE_TEST_SUITE_P(
    Signatures, ClassifyFirmwareSchemeTest,
    ::testing::Values(
        ClassifyCase{"Sig1Exact2MB", MakeImage(kTwoMegabytes, {{1, kSig1}}, 0xEE),
                     "大海尔 2023+1108组合"},
        ClassifyCase{"Sig1OneByteShortFallsToTest2", MakeImage(kTwoMegabytes - 1, {{1, kSig1}}),
                     ""},
        ClassifyCase{"Sig2ShortGivesEmpty", MakeImage(0x1FF03, {{1, kSig2}}), ""},
        ClassifyCase{"Sig2NoSubTest", Haier({{0x1FF04, B("00")}}), ""},
        ClassifyCase{"Sub2_1", Haier({{0x1FF04, B("01")}}), "小海尔 2023E+1108组合"},
        ClassifyCase{"Sub2_2", Haier({{0x1FF04, B("01")}, {0x403, B("61")}}),
                     "小海尔双模 2023E+1108+3103组合"},
        ClassifyCase{"Sub2_3", Haier({{0x1FF04, B("81")}, {0x403, B("C0")}}),
                     "小海尔 2023E+3121组合"},
        ClassifyCase{"Sub2_4", Haier({{0x1FF04, B("81")}, {0x18A, B("00")}}),
                     "小海尔 2023E+3121组合"},
        ClassifyCase{"Sub2_5", Haier({{0x1FF04, B("81")}, {0x5, B("6C")}}),
                     "小海尔 2023E+3121组合"},
        ClassifyCase{"Sub2_6", Haier({{0x1FF03, B("02 81")}, {0x229, B("F2")}}),
                     "小海尔 2023E+3121组合"},
        ClassifyCase{"Sub2_6OtherByteGoesTo2_8", Haier({{0x1FF03, B("02 81")}}),
                     "小海尔双模 2023E+3121+3103组合"},
        ClassifyCase{"Sub2_7", Haier({{0x1FF03, B("01 81")}, {0x229, B("F2")}}),
                     "小海尔 2023E+3121组合"},
        ClassifyCase{"Sub2_9", Haier({{0x1FF04, B("11")}}), "小海尔 2023E+1108组合"},
        ClassifyCase{"Sig3At5BF33",
                     MakeImage(kSmall, {{1, kSig3}, {0x5BF, B("33")}, {0x92, B("C0")}}),
                     "国芯 3001+1121组合"},
        ClassifyCase{"Sig3At92C0", MakeImage(kSmall, {{1, kSig3}, {0x92, B("C0")}}),
                     "国芯 6121单芯片"},
        ClassifyCase{"Sig3At5BF12", MakeImage(kSmall, {{1, kSig3}, {0x5BF, B("12")}}),
                     "国芯 3001+1121组合"},
        ClassifyCase{"Sig3AtC2D5", MakeImage(kSmall, {{1, kSig3}, {0xC2, B("D5")}}),
                     "国芯 3001+1121组合"},
        ClassifyCase{"Sig3None", MakeImage(kSmall, {{1, kSig3}}), "国芯 3001+1108组合"},
        ClassifyCase{"Huaya62AtF07A", Huaya({{0xF07A, B("62")}, {0x18, B("33")}}),
                     "此文件是华亚 HTV903+1108组合皇视专用"},
        ClassifyCase{"Huaya4_1Shangguangdian", Huaya({{0x18, B("33")}, {0x5A, B("03")}}),
                     "此文件用于上广电华亚 HTV903+1108组合山寨机"},
        ClassifyCase{"Huaya4_1Genuine", Huaya({{0x18, B("33")}}), "此文件用于华亚正版机或高仿机"},
        ClassifyCase{"Huaya4_2", Huaya({{0x18, B("B2")}}), "此文件是华亚 HTV903+1108组合卓异专用"},
        ClassifyCase{"Huaya4_3", Huaya({{0x18, B("5F")}}), "华亚Y系列"},
        ClassifyCase{"Huaya4_4", Huaya({{0x18, B("39")}}),
                     "此文件用于华亚 HTV903+1108组合6芯单双晶"},
        ClassifyCase{"Huaya4_5IronCase", Huaya({{0xF00D, B("A0")}, {0x18, B("57")}}),
                     "此文件用于华亚 HTV903+1108组合卓异铁壳山寨机"},
        ClassifyCase{"Huaya4_5Tiancheng", Huaya({{0xF00D, B("A0")}}),
                     "此文件是华亚 HTV903+1108组合天诚专用"},
        ClassifyCase{"Huaya4_6", Huaya({{0x43, B("4F")}}), "此文件用于华亚正版机或高仿机"},
        ClassifyCase{"Huaya4_7", Huaya({{0xF07A, B("FF")}}), "此文件用于华亚正版机或高仿机"},
        ClassifyCase{"HuayaNone", Huaya({}), "此文件是华亚 HTV903+1108组合高斯贝尔专用"},
        ClassifyCase{"HuayaShortImage", MakeImage(4, {{1, kSig4}}),
                     "此文件是华亚 HTV903+1108组合高斯贝尔专用"},
        ClassifyCase{"Ali", MakeImage(8, {{1, B("E3 00 00 10")}}), "阿里 M3330+1108组合方案"},
        ClassifyCase{"Lanqi", MakeImage(8, {{1, B("0F 00 00 10")}}), "澜启"},
        ClassifyCase{"Ct216", MakeImage(8, {{1, B("81 88 20 C0")}}), "其乐达 CT216+1108组合方案"},
        ClassifyCase{"Motorola", MakeImage(8, {{1, B("00 00 24 74")}}), "摩托罗拉 HM1521+1108组合"},
        ClassifyCase{"Nec", MakeImage(3, {{1, B("4E 45 43")}}), "NEC D61216+1108组合"},
        ClassifyCase{"Avl338E0", MakeImage(kSmall, {{1, kSig10}, {0x338, B("E0")}}),
                     "中天联科双模 AVL1118+3103组合"},
        ClassifyCase{"Avl338E0After9F", MakeImage(kSmall, {{1, kSig10}, {0x337, B("9F E0")}}),
                     "中天联科单模 AVL1118方案"},
        ClassifyCase{"Avl33898", MakeImage(kSmall, {{1, kSig10}, {0x337, B("9F 98")}}),
                     "中天联科双模 AVL1118+3103组合"},
        ClassifyCase{"Avl338F8", MakeImage(kSmall, {{1, kSig10}, {0x338, B("F8")}}),
                     "中天联科双模 AVL1118+3103组合"},
        ClassifyCase{"AvlShort", MakeImage(0x337, {{1, kSig10}}), "中天联科单模 AVL1118方案"},
        ClassifyCase{"Sunplus", MakeImage(4, {{1, B("CD AB 42 34")}}), "凌阳 1002AT+1108组合"},
        ClassifyCase{"Aml", MakeImage(4, {{1, B("4D 49 00 00")}}), "AML8213+1108解码方案"},
        ClassifyCase{"Sti5105", MakeImage(0x20, {{1, kSig13}, {0x16, B("06")}}),
                     "Sti 5105+1108方案"},
        ClassifyCase{"Sti5119", MakeImage(0x20, {{1, kSig13}}), "Sti 5119+1108方案"},
        ClassifyCase{"Empty", Bytes{}, "抱歉！系统无法识别"},
        ClassifyCase{"OneByte", B("02"), "抱歉！系统无法识别"},
        ClassifyCase{"ThreeBytesOfSig1", B("02 01 00"), ""},
        ClassifyCase{"Unknown", MakeImage(0x1000, {{1, B("12 34 56 78")}}), "抱歉！系统无法识别"}),
    [](const auto& info) { return std::string(info.param.name); });

Bytes HuayaWithLetterRunAt(long long position) {
  // The 5F at 0x18 would make this a Y-series image if there were no letter run. The run is 58
  // bytes long, so it has to start after 0x18 and end within 0x20000.
  Bytes image = MakeImage(0x20000, {{position, LetterRun()}, {0x18, B("5F")}});
  std::copy(kSig4.begin(), kSig4.end(), image.begin());
  return image;
}

TEST(ClassifyFirmwareScheme, LetterRunPositionSplitsTheHuayaSchemes) {
  // A run that starts before position 100 leaves the usual sub-tests in force, and 5F then gives
  // the Y series. One that starts after 100 means 华亚双模, however far back it lies. Exactly 100
  // falls in neither range and is not recognised.
  EXPECT_EQ(ClassifyFirmwareScheme(HuayaWithLetterRunAt(99)), "华亚Y系列");
  EXPECT_EQ(ClassifyFirmwareScheme(HuayaWithLetterRunAt(100)), "抱歉！系统无法识别");
  EXPECT_EQ(ClassifyFirmwareScheme(HuayaWithLetterRunAt(101)), "华亚双模");
  EXPECT_EQ(ClassifyFirmwareScheme(HuayaWithLetterRunAt(0x1F000)), "华亚双模");
  // Only the first occurrence counts.
  Bytes twice = HuayaWithLetterRunAt(0x1F000);
  const Bytes run = LetterRun();
  // An offset of 49 is position 50, below 100, so the earlier run gives the Y series although the
  // later one alone would mean 华亚双模.
  std::copy(run.begin(), run.end(), twice.begin() + 49);
  EXPECT_EQ(ClassifyFirmwareScheme(twice), "华亚Y系列");
}

TEST(ClassifyFirmwareScheme, SameImageGivesTheSameText) {
  const Bytes image = Haier({{0x1FF04, B("01")}});
  // Two calls on one unchanged image; a difference would mean that the classifier keeps state from
  // call to call.
  EXPECT_EQ(ClassifyFirmwareScheme(image), ClassifyFirmwareScheme(image));
}

}  // namespace
}  // namespace tavrin
