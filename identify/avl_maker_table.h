#pragma once

#include <array>
#include <span>
#include <string_view>

#include "identify/statement_forms.h"

namespace tavrin {

// A receiver maker of an AVL1118 mode with its one identification row: the maker
// code compared with the maker text, the name shown for it, the row's two keys in
// the order they are tested and the texts the row writes of its own.
struct AvlMaker {
  std::string_view code;
  std::string_view name;  // 生产厂家标签
  std::array<RowKey, 2> keys;
  std::string_view tuner;     // 高频头框
  std::string_view crystals;  // 晶振数量框
  std::string_view panel;     // 面板芯数框
};

// One mode: its makers in the order they are tested and the chip-set texts every
// row of the mode writes.
struct AvlMakerTable {
  std::span<const AvlMaker> makers;
  std::string_view decoder;            // 视频解码框
  std::string_view decoder_maker;      // 视频解码标签
  std::string_view demodulator;        // 信号解调框
  std::string_view demodulator_maker;  // 信号解调标签
};

const AvlMakerTable& AvlSingleModeMakers();
const AvlMakerTable& AvlDualModeMakers();

}  // namespace tavrin
