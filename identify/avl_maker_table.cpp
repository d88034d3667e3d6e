/*
 * Lists the makers of the two AVL1118 modes, with the keys and texts of each one's row. The branch
 * stops at the first maker whose code equals the maker text, so a repeated code within one table
 * would never be reached. The maker's name is shown even when the two keys then fail.
 */
#include "identify/avl_maker_table.h"

#include "identify/avl_parameter_block.h"

namespace tavrin {
namespace {

constexpr RowKey HardwareIs(std::string_view code) {
  return {KeyKind::Text, kAvlParameterBlock.hardware.position, kAvlParameterBlock.hardware.count,
          code};
}
constexpr RowKey ModelIs(std::string_view code) {
  return {KeyKind::Text, kAvlParameterBlock.model.position, kAvlParameterBlock.model.count, code};
}
// Tests a byte outside the maker, hardware and model fields, at its own position.
constexpr RowKey DualModeByteIs(std::string_view hex) {
  return {KeyKind::Fingerprint, kAvlDualModeByte, 0, hex};
}

// Columns: maker code, maker name, first key, second key, tuner, crystals, panel.
// clang-format off
constexpr std::array<AvlMaker, 3> kSingleModeMakers = {{
    {"03", "天诚", {HardwareIs("1003"), ModelIs("07")}, "5812", "单晶", "五芯"},
    {"0x08", "通达", {HardwareIs("0x65"), ModelIs("0x01")}, "AV2020", "单晶", "十芯"},
    {"0xFF", "通达", {HardwareIs("0xFF"), ModelIs("0xFF")}, "AV2020", "单晶", "五芯"},
}};

// Code 0x08 has the same hardware key as in single mode, but its second key is the dual-mode byte
// instead of the model.
constexpr std::array<AvlMaker, 2> kDualModeMakers = {{
    {"0x08", "通达", {HardwareIs("0x65"), DualModeByteIs("E0")}, "AV2026", "单晶", "六芯"},
    {"0xFF", "通达", {HardwareIs("0xFF"), ModelIs("0xFF")}, "AV2020", "单晶", "五芯"},
}};
// clang-format on

constexpr AvlMakerTable kSingleMode = {kSingleModeMakers, "1118", "中天联科", "1118", "中天联科"};
// Only the demodulator and its maker differ from kSingleMode.
constexpr AvlMakerTable kDualMode = {kDualModeMakers, "1118", "中天联科", "1118+3103",
                                     "中天联科+海尔"};

}  // namespace

const AvlMakerTable& AvlSingleModeMakers() {
  return kSingleMode;
}

const AvlMakerTable& AvlDualModeMakers() {
  return kDualMode;
}

}  // namespace tavrin
