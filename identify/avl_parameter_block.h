#pragma once

#include "identify/statement_forms.h"

namespace tavrin {

// The ASCII text fields of an AVL1118 image: 1-based position and width of each. A
// field shows the bytes of its width up to the first zero byte, so it needs no
// terminator of its own.
struct AvlParameterBlock {
  TextSlice maker;     // 制造商框, selects the maker
  TextSlice hardware;  // 硬件框, first key of a maker's row
  TextSlice model;     // 型号框, second key of most rows
  TextSlice serial;    // 序列号框
  TextSlice software;  // 软件框
  TextSlice version;   // 版本框
  TextSlice year;      // 时间框, first piece
  TextSlice month;     // 时间框, second piece
  TextSlice day;       // 时间框, third piece
};

inline constexpr AvlParameterBlock kAvlParameterBlock = {
    .maker = {0x1FF2F, 4},
    .hardware = {0x1FF4F, 4},
    .model = {0x1FF6F, 4},
    .serial = {0x1FF8F, 10},
    .software = {0x1FFAF, 4},
    .version = {0x20061, 4},
    .year = {0x20081, 4},
    .month = {0x20086, 2},
    .day = {0x20089, 2},
};

// A single byte, not text, that keys the dual-mode row of maker "0x08".
inline constexpr long long kAvlDualModeByte = 0x338;

}  // namespace tavrin
