/*
 * Holds the constant rows that name a 6121 receiver from the hardware code and the three-byte
 * field. The Row helper enters 6121 and 国芯 twice, for decoding and for demodulation, so a row
 * states just what differs between receivers. No pair of keys occurs twice, so at present the
 * order of the rows does not change which one is found.
 */
#include "identify/guoxin_6121_table.h"

#include <array>
#include <optional>
#include <string_view>

namespace tavrin {
namespace {

using Model = std::optional<std::string_view>;
constexpr Model kNoModel = std::nullopt;

// The single chip decodes and demodulates.
constexpr GuoxinRow Row(std::string_view hardware, std::string_view three_bytes,
                        std::string_view maker, std::string_view tuner, std::string_view crystals,
                        std::string_view panel, Model model) {
  return {hardware,
          three_bytes,
          {maker, "6121", "国芯", "6121", "国芯", tuner, crystals, panel, model}};
}

// Columns: hardware key, three-byte key, maker, tuner, crystals, panel, model.
// clang-format off
constexpr std::array<GuoxinRow, 16> kChain = {{
    Row("0000", "017176", "三星高清王", "5812", "单晶", "六芯", "机器型号：HS-159"),
    Row("0000", "025C0A", "集信", "5812", "单晶", "十芯", "机器型号：V5"),
    Row("0000", "015B14", "高斯贝尔", "5812", "单晶", "十四芯", kNoModel),
    Row("0281", "029F28", "卓异", "5812", "单晶", "六芯", kNoModel),
    Row("0000", "038E1F", "", "AV2020", "单晶", "六芯", kNoModel),
    Row("0000", "025C0C", "集信", "5812", "单晶", "五芯", "机器型号：V4"),
    Row("0000", "011132", "集信", "5812", "单晶", "十芯", "机器型号：艾雷特ALT5812"),
    Row("0001", "038E1E", "", "5812", "单晶", "十二芯", "机器板号：MJ6169R"),
    Row("0001", "038E1F", "", "5812", "单晶", "六芯", kNoModel),
    Row("0000", "029F28", "", "5812", "单晶", "六芯", kNoModel),
    Row("0000", "00D85A", "欧视达", "LW37", "", "", kNoModel),
    Row("0001", "011132", "", "LW37", "", "", kNoModel),
    Row("0708", "011132", "艾雷特", "LW37", "双晶", "十芯", "机器型号：艾雷特ALT-7815"),
    Row("0000", "009E3D", "长虹", "AV2020", "单晶", "六芯", kNoModel),
    Row("0000", "038E1E", "", "5812", "单晶", "十二芯", kNoModel),
    Row("0001", "025C0C", "集信", "5812", "单晶", "五芯", kNoModel),
}};
// clang-format on

}  // namespace

// Neither key is enough alone: three bytes 011132 give 集信 with hardware 0000 but 艾雷特 with 0708.
// The span refers to a static constant and may be kept.
std::span<const GuoxinRow> Guoxin6121Table() {
  return kChain;
}

}  // namespace tavrin
