#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "identify/statement_forms.h"

namespace tavrin {

// One chip-set variant of a maker's Haier receivers. The two keys are four upper-case
// hex digits; an empty text leaves its field empty, no model leaves 机器型号标签 alone.
struct HaierChipsetRow {
  std::string_view hardware_key;          // Hex text of the hardware code
  std::string_view code_key;              // Hex text of the two code bytes
  std::string_view decoder;               // 视频解码框
  std::string_view demodulator;           // 信号解调框
  std::string_view tuner;                 // 高频头框
  std::string_view crystals;              // 晶振数量框
  std::string_view panel;                 // 面板芯数框
  std::optional<std::string_view> model;  // 机器型号标签
};

// A receiver maker: its code as the Hex text of the maker byte, the name shown for it
// (possibly empty) and its rows in the order they are tried.
struct HaierMaker {
  std::string_view code;
  std::string_view name;
  std::span<const HaierChipsetRow> chain;
};

// The makers in the order they are tested.
std::span<const HaierMaker> HaierMakerCodes();

// Decoder text to the decoder family shown beside it.
std::span<const CodeText> DecoderFamilyLabel();
// Demodulator text to the maker(s) of its chips.
std::span<const CodeText> DemodulatorMakerLabel();

}  // namespace tavrin
