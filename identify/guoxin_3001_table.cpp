/*
 * Holds the constant rows that name a 3001 receiver from two keys of its image, the hardware code
 * and the three-byte field. Two Row overloads fill in the texts that rows share: the longer one
 * takes the demodulator and its maker, the shorter one supplies them for the first chain. The
 * search stops at the first matching row, so a row that leaves the three bytes open must stand
 * after any more specific row with the same hardware code.
 */
#include "identify/guoxin_3001_table.h"

#include <array>
#include <optional>
#include <string_view>

namespace tavrin {
namespace {

using Model = std::optional<std::string_view>;
// An absent model is not the same as an empty one: it carries no text at all. A literal in the
// last column converts to a present model by itself.
constexpr Model kNoModel = std::nullopt;
constexpr std::string_view kAnyThreeBytes = "";

// The parameters before the model all have the same type, so two swapped texts still compile. Keep
// the arguments in the order of the column comments above the chains.
constexpr GuoxinRow Row(std::string_view hardware, std::string_view three_bytes,
                        std::string_view maker, std::string_view demodulator,
                        std::string_view demodulator_maker, std::string_view tuner,
                        std::string_view crystals, std::string_view panel, Model model) {
  return {hardware,
          three_bytes,
          {maker, "3001", "国芯", demodulator, demodulator_maker, tuner, crystals, panel, model}};
}

// Every receiver of the first chain has the Guoxin demodulator.
constexpr GuoxinRow Row(std::string_view hardware, std::string_view three_bytes,
                        std::string_view maker, std::string_view tuner, std::string_view crystals,
                        std::string_view panel, Model model) {
  // Nine arguments select the overload above, so this does not call itself.
  return Row(hardware, three_bytes, maker, "1121", "国芯", tuner, crystals, panel, model);
}

// Columns: hardware key, three-byte key, maker, tuner, crystals, panel, model.
// clang-format off
constexpr std::array<GuoxinRow, 15> kFirstChain = {{
    Row("0007", kAnyThreeBytes, "航天国芯正版机", "LW37", "双晶", "十一芯", kNoModel),
    Row("0000", "029F28", "卓异", "5812", "双晶", "六芯", kNoModel),
    Row("0000", "029F29", "卓异", "5812", "双晶", "十芯", kNoModel),
    Row("0000", "025C0A", "集信", "5812", "双晶", "十芯", "机器型号：V5"),
    Row("0001", "006948", "皇视", "5812", "双晶", "十芯", "机器型号：268B  板号:PCB-GX3001A1"),
    Row("0000", "015B14", "高斯贝尔", "5812", "双晶", "", kNoModel),
    Row("0000", "015B16", "高斯贝尔", "5812", "三晶", "十四芯", kNoModel),
    Row("0000", "026B70", "航天珠海", "5812", "", "十芯", kNoModel),
    Row("0000", "038E1E", "集信", "5812", "双晶", "十芯", "此文件可用于 V4 V5"),
    Row("0101", "025C0A", "集信", "5812", "双晶", "十二芯", "机器型号：ABS-S MJ5812-2A"),
    Row("0000", "011132", "艾雷特", "5810", "双晶", "十一芯", "机器型号：艾雷特7812"),
    Row("0000", "009E3C", "奥维科技", "AV2020", "三晶", "十二芯", kNoModel),
    Row("0000", "00E554", "超级村村通", "5812", "三晶", "十二芯", "机器型号：超级村村通 GX-RDA-V1.1"),
    Row("0000", "01AC5E", "中大", "5812", "双晶", "十芯", kNoModel),
    Row("0000", "006948", "皇视", "5812", "双晶", "十芯", kNoModel),
}};

// Columns: hardware key, three-byte key, maker, demodulator, its maker, tuner, crystals,
// panel, model.
constexpr std::array<GuoxinRow, 5> kSecondChain = {{
    Row("0003", kAnyThreeBytes, "航天国芯正版机", "1121", "国芯", "夏普6306", "双晶", "十二芯", kNoModel),
    Row("0002", kAnyThreeBytes, "航天国芯杂交机", "1108", "中天联科", "夏普6306", "双晶", "十二芯", kNoModel),
    Row("0000", "CB0712", "航天珠海", "1121", "国芯", "5812", "双晶", "十芯", kNoModel),
    Row("0001", "CB0712", "航天天信", "1121", "国芯", "5812", "双晶", "十二芯", kNoModel),
    Row("FD73", "025C0A", "DTH", "1121", "国芯", "5812", "三晶", "十一芯", "机器型号：ABS-2009"),
}};
// clang-format on

}  // namespace

// The spans refer to constants with static storage, so the result may be copied and kept. As an
// example of the search, hardware 0000 with three bytes 029F29 fails the first row on the hardware
// key and the second on 029F28, then stops at the third, 卓异 with 十芯.
Guoxin3001Chains Guoxin3001Table() {
  return {kFirstChain, kSecondChain};
}

}  // namespace tavrin
