/*
 * Holds the signatures and the ordered decision lists that ClassifyFirmwareScheme walks. Each list
 * ends in a sub-test without conditions, so the first test whose signature and gate pass settles
 * the text, and order carries meaning among tests and sub-tests alike. The texts are also searched
 * for keywords to choose the family branch, so rewording one can change what runs after it.
 */
#include "identify/scheme_signatures.h"

namespace tavrin {
namespace {

// Signatures in hex; the letter run is the bytes 0x41 to 0x7A in ascending order.
constexpr std::array<std::string_view, 14> kSchemeSignatures = {
    "02 01 00 02 68 00 03",
    "02 01 00",
    "10 00 00 80",
    "3F 01 00 10",
    "E3 00 00 10",
    "0F 00 00 10",
    "81 88 20 C0",
    "00 00 24 74",
    "4E 45 43",
    "24 1A 00 02 40",
    "CD AB 42 34",
    "4D 49 00 00",
    "44 56 42 4C 49 4E 4B",
    "41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 51 52 53 54 55 56 57 58 59 5A"
    " 5B 5C 5D 5E 5F 60"
    " 61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 6F 70 71 72 73 74 75 76 77 78 79 7A",
};

// The byte count comes from the code's length, two hex digits a byte: "0281" gives 4 / 2 = 2.
// Codes are therefore written without the spaces the signatures have.
constexpr ByteCondition Is(long long position, std::string_view code) {
  return {position, static_cast<long long>(code.size() / 2), code, true};
}
constexpr ByteCondition IsNot(long long position, std::string_view code) {
  return {position, static_cast<long long>(code.size() / 2), code, false};
}

// Test 1.
constexpr std::array<SchemeSubTest, 1> kBigHaier = {{{{}, "大海尔 2023+1108组合"}}};

// Test 2.
constexpr ByteCondition k2_1[] = {Is(0x1FF04, "01"), IsNot(0x403, "61")};
constexpr ByteCondition k2_2[] = {Is(0x1FF04, "01"), Is(0x403, "61")};
constexpr ByteCondition k2_3[] = {Is(0x1FF04, "81"), Is(0x403, "C0")};
// k2_4 to k2_7 matter only when 0x403 is not C0, as k2_3 has taken the others; they pick out their
// images before k2_8 takes any 81 that is left.
constexpr ByteCondition k2_4[] = {Is(0x1FF04, "81"), Is(0x18A, "00")};
constexpr ByteCondition k2_5[] = {Is(0x1FF04, "81"), Is(0x5, "6C")};
constexpr ByteCondition k2_6[] = {Is(0x1FF03, "0281"), Is(0x229, "F2")};
constexpr ByteCondition k2_7[] = {Is(0x1FF03, "0181"), Is(0x229, "F2")};
constexpr ByteCondition k2_8[] = {Is(0x1FF04, "81"), IsNot(0x403, "C0")};
constexpr ByteCondition k2_9[] = {Is(0x1FF04, "11")};
// The last text is empty, not the cannot-identify text, so IdentifyFirmware still shows the file
// size and calls RunFamilyBranch. It is reached when 0x1FF04 is none of 01, 81 and 11.
constexpr std::array<SchemeSubTest, 10> kSmallHaier = {{
    {k2_1, "小海尔 2023E+1108组合"},
    {k2_2, "小海尔双模 2023E+1108+3103组合"},
    {k2_3, "小海尔 2023E+3121组合"},
    {k2_4, "小海尔 2023E+3121组合"},
    {k2_5, "小海尔 2023E+3121组合"},
    {k2_6, "小海尔 2023E+3121组合"},
    {k2_7, "小海尔 2023E+3121组合"},
    {k2_8, "小海尔双模 2023E+3121+3103组合"},
    {k2_9, "小海尔 2023E+1108组合"},
    {{}, ""},
}};

// Test 3.
constexpr ByteCondition k3_0[] = {Is(0x5BF, "33")};
// Tried before k3_2, so an image with C0 at 0x92 and 12 at 0x5BF gets the text of k3_1.
constexpr ByteCondition k3_1[] = {Is(0x92, "C0")};
constexpr ByteCondition k3_2[] = {Is(0x5BF, "12")};
constexpr ByteCondition k3_3[] = {Is(0xC2, "D5")};
constexpr std::array<SchemeSubTest, 5> kGuoxin = {{
    {k3_0, "国芯 3001+1121组合"},
    {k3_1, "国芯 6121单芯片"},
    {k3_2, "国芯 3001+1121组合"},
    {k3_3, "国芯 3001+1121组合"},
    {{}, "国芯 3001+1108组合"},
}};

// Test 4.
constexpr ByteCondition k4_0[] = {Is(0xF07A, "62")};
// The narrower pair comes first: 33 at 0x18 with 03 at 0x5A ends here, and 33 with another value
// at 0x5A goes on to k4_1b. k4_5a and k4_5b are ordered the same way.
constexpr ByteCondition k4_1a[] = {Is(0x18, "33"), Is(0x5A, "03")};
constexpr ByteCondition k4_1b[] = {Is(0x18, "33")};
constexpr ByteCondition k4_2[] = {Is(0x18, "B2")};
constexpr ByteCondition k4_3[] = {Is(0x18, "5F")};
constexpr ByteCondition k4_4[] = {Is(0x18, "39")};
constexpr ByteCondition k4_5a[] = {Is(0xF00D, "A0"), Is(0x18, "57")};
constexpr ByteCondition k4_5b[] = {Is(0xF00D, "A0")};
constexpr ByteCondition k4_6[] = {Is(0x43, "4F")};
constexpr ByteCondition k4_7[] = {Is(0xF07A, "FF")};
constexpr std::array<SchemeSubTest, 11> kHuaya = {{
    {k4_0, "此文件是华亚 HTV903+1108组合皇视专用"},
    {k4_1a, "此文件用于上广电华亚 HTV903+1108组合山寨机"},
    {k4_1b, "此文件用于华亚正版机或高仿机"},
    {k4_2, "此文件是华亚 HTV903+1108组合卓异专用"},
    {k4_3, "华亚Y系列"},
    {k4_4, "此文件用于华亚 HTV903+1108组合6芯单双晶"},
    {k4_5a, "此文件用于华亚 HTV903+1108组合卓异铁壳山寨机"},
    {k4_5b, "此文件是华亚 HTV903+1108组合天诚专用"},
    {k4_6, "此文件用于华亚正版机或高仿机"},
    {k4_7, "此文件用于华亚正版机或高仿机"},
    {{}, "此文件是华亚 HTV903+1108组合高斯贝尔专用"},
}};

// Tests 5 to 10, 12 and 13: the signature alone decides.
constexpr std::array<SchemeSubTest, 1> kHuayaDualMode = {{{{}, "华亚双模"}}};
constexpr std::array<SchemeSubTest, 1> kAli = {{{{}, "阿里 M3330+1108组合方案"}}};
constexpr std::array<SchemeSubTest, 1> kLanqi = {{{{}, "澜启"}}};
constexpr std::array<SchemeSubTest, 1> kCt216 = {{{{}, "其乐达 CT216+1108组合方案"}}};
constexpr std::array<SchemeSubTest, 1> kMotorola = {{{{}, "摩托罗拉 HM1521+1108组合"}}};
constexpr std::array<SchemeSubTest, 1> kNec = {{{{}, "NEC D61216+1108组合"}}};
constexpr std::array<SchemeSubTest, 1> kSunplus = {{{{}, "凌阳 1002AT+1108组合"}}};
constexpr std::array<SchemeSubTest, 1> kAml = {{{{}, "AML8213+1108解码方案"}}};

// Test 11.
constexpr ByteCondition k11_0[] = {Is(0x338, "E0"), IsNot(0x337, "9F")};
// k11_0 turns away E0 at 0x338 when 0x337 holds 9F; as k11_1 and k11_2 want other values at 0x338,
// such an image falls to the last text.
constexpr ByteCondition k11_1[] = {Is(0x338, "98")};
constexpr ByteCondition k11_2[] = {Is(0x338, "F8")};
constexpr std::array<SchemeSubTest, 4> kAvl1118 = {{
    {k11_0, "中天联科双模 AVL1118+3103组合"},
    {k11_1, "中天联科双模 AVL1118+3103组合"},
    {k11_2, "中天联科双模 AVL1118+3103组合"},
    {{}, "中天联科单模 AVL1118方案"},
}};

// Test 14.
constexpr ByteCondition k14_0[] = {Is(0x16, "06")};
constexpr std::array<SchemeSubTest, 2> kSti = {{
    {k14_0, "Sti 5105+1108方案"},
    {{}, "Sti 5119+1108方案"},
}};

// Signature 1 starts with the three bytes that make up signature 2, so its row has to come first;
// an image with signature 1 that is not exactly 2097152 bytes long fails the gate and falls to the
// second row. Signature 4 is used twice, so from the fifth row on the test number is one above the
// signature number.
constexpr std::array<SchemeTest, 14> kSchemeTests = {{
    {1, SchemeGate::LengthIsTwoMegabytes, kBigHaier},
    {2, SchemeGate::None, kSmallHaier},
    {3, SchemeGate::None, kGuoxin},
    {4, SchemeGate::LetterRunBefore100, kHuaya},
    {4, SchemeGate::LetterRunAfter100, kHuayaDualMode},
    {5, SchemeGate::None, kAli},
    {6, SchemeGate::None, kLanqi},
    {7, SchemeGate::None, kCt216},
    {8, SchemeGate::None, kMotorola},
    {9, SchemeGate::None, kNec},
    {10, SchemeGate::None, kAvl1118},
    {11, SchemeGate::None, kSunplus},
    {12, SchemeGate::None, kAml},
    {13, SchemeGate::None, kSti},
}};

}  // namespace

std::span<const std::string_view> SchemeSignatures() {
  return kSchemeSignatures;
}

std::span<const SchemeTest> SchemeTests() {
  return kSchemeTests;
}

}  // namespace tavrin
