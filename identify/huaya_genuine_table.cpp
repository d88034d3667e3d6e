/*
 * Holds the texts shown for each hardware code as constant data: a code leads to an optional
 * default and a list of rows, and a row pairs a fingerprint with the texts to write.
 * ShowHuayaGenuineIdentification stops at the first row that holds, so where two fingerprints fit
 * the same image their order here decides.
 */
#include "identify/huaya_genuine_table.h"

#include <array>

namespace tavrin {
namespace {

constexpr std::optional<std::string_view> kNoModel = std::nullopt;

// Every genuine image and copy has the HTV903 decoder and the 1108 demodulator.
constexpr Identification Huaya(std::string_view maker, std::string_view tuner,
                               std::string_view crystals, std::string_view panel,
                               std::optional<std::string_view> model) {
  // The parameters are all text, so a tuner, crystals and panel given in the wrong order would
  // still compile and show in the wrong fields.
  return {maker, "HTV903", "华亚", "1108", "中天联科", tuner, crystals, panel, model};
}

constexpr RowKey At(long long position, std::string_view bytes) {
  return {KeyKind::Fingerprint, position, 0, bytes};
}

// clang-format off
constexpr std::array<HuayaGenuineRow, 1> kCode0007 = {{
    {{}, Huaya("海信华亚正版机", "夏普6306", "单晶", "十二芯", kNoModel), std::nullopt},
}};

constexpr Identification kCode0003Default =
    Huaya("海信华亚正版机", "夏普6306", "单晶", "十四芯", kNoModel);

// kF1 and kF5 differ only in the fifth byte at 0x10301, DC against A0, so the shorter run 20 00 01
// 00 would not tell them apart.
constexpr RowKey kF1[] = {At(0x10025, "70 63 DD F3"), At(0x10301, "20 00 01 00 DC")};
constexpr RowKey kF2[] = {At(0x10005, "84 DE CA 55"), At(0x107A5, "59 16 20 40")};
constexpr RowKey kF3[] = {At(0x10615, "BB 69 0A FB"), At(0x10301, "00 01 00 00")};
// Shares its first test with kF2 and differs in the second; an image that passes both second tests
// gets the row of kF2, which is listed earlier.
constexpr RowKey kF4[] = {At(0x10005, "84 DE CA 55"), At(0x103A5, "6F 30 E7 23")};
constexpr RowKey kF5[] = {At(0x10025, "70 63 DD F3"), At(0x10301, "20 00 01 00 A0")};

constexpr std::array<HuayaGenuineRow, 5> kCode0003 = {{
    {kF1, Huaya("卓异华亚高仿机", "M88TS2020", "双晶", "十二芯", "机器版号：PCB-900+TS2020"), std::nullopt},
    {kF2, Huaya("松下王子华亚高仿机", "M88TS2020", "三晶", "十一芯", kNoModel),
          Huaya("长虹华亚高仿机", "M88TS2020", "三晶", "十二芯", "机器型号：长虹数码CH920")},
    {kF3, Huaya("华亚高仿机", "M88TS2020", "双晶", "十一芯", kNoModel), std::nullopt},
    {kF4, Huaya("天诚华亚高仿机", "M88TS2020", "三晶", "十芯", "机器型号：TD-999GF"), std::nullopt},
    {kF5, Huaya("三星华亚高仿机", "M88TS2020", "三晶", "十二芯", "机器型号：三星高仿机 版号：ABS-5.8"), std::nullopt},
}};

constexpr RowKey kT1[] = {At(0x10A45, "BE 71 0B B5")};
constexpr RowKey kT2[] = {At(0x10B4D, "2D 64 EA 4F")};
constexpr RowKey kT3[] = {At(0x10025, "70 63 DD F3"), At(0x104D5, "63 B6 E2 E7")};
// Parted from kT3 at 0x104D5 alone, so these two rows can never both hold.
constexpr RowKey kT4[] = {At(0x10025, "70 63 DD F3"), At(0x104D5, "EE 7B AB 7F")};

constexpr std::array<HuayaGenuineRow, 4> kCode0004 = {{
    {kT1, Huaya("通达华亚高仿机", "M88TS2020", "双晶", "十二芯", "型号：炫彩9368-02 版号：Y33S-05CT"), std::nullopt},
    {kT2, Huaya("通达华亚高仿机", "M88TS2020", "双晶", "十二芯", "机器版号：Y33S-03AT"), std::nullopt},
    {kT3, Huaya("通达华亚高仿机", "M88TS2020", "双晶", "十二芯", "型号：乾宸星9368-03 版号：Y33S-03AT"), std::nullopt},
    {kT4, Huaya("长虹华亚高仿机", "M88TS2020", "双晶", "十二芯", "机器型号：长虹高仿S6800B"), std::nullopt},
}};
// clang-format on

constexpr std::array<HuayaGenuineCode, 3> kHuayaGenuineTable = {{
    {"0007", std::nullopt, kCode0007},
    {"0003", kCode0003Default, kCode0003},
    {"0004", std::nullopt, kCode0004},
}};

}  // namespace

std::span<const HuayaGenuineCode> HuayaGenuineTable() {
  return kHuayaGenuineTable;
}

}  // namespace tavrin
