#pragma once

#include <array>
#include <span>
#include <string_view>

#include "common/app_context.h"
#include "identify/statement_forms.h"

namespace tavrin {

// Where the fields of a Guoxin image stand in one of its two layouts (1-based positions
// of each field's first byte), and the order in which the fields after the
// identification are shown.
struct GuoxinBlockLayout {
  long long platform;          // 1 byte, 平台框
  long long maker;             // 1 byte, 制造商框
  long long hardware_code;     // 2 bytes, 硬件框, first row key
  long long model;             // 1 byte, 型号框
  long long serial_number;     // 4 bytes, 序列号框
  long long loader_version;    // 2 bytes, 版本框
  long long three_bytes;       // 3 bytes, 三字节框, second row key
  long long software_version;  // 2 bytes, 软件框
  long long day_number;        // 2 bytes, 时间代码框 as hex and 时间框 as a date
  // 型号框, 序列号框, 软件框, 版本框, 时间代码框, 三字节框 and 时间框, in the order shown.
  std::array<Unit, 7> trailing_order;
};

// Images shorter than 2 MB, and every 6121 image.
const GuoxinBlockLayout& GuoxinFirstLayout();
// 3001 images of 2 MB or more.
const GuoxinBlockLayout& GuoxinSecondLayout();

// One receiver of a Guoxin chain. The keys are upper-case hex: four digits for the
// hardware code and six for the three-byte field; an empty three-byte key matches
// whatever the three bytes hold.
struct GuoxinRow {
  std::string_view hardware_key;
  std::string_view three_byte_key;
  Identification writes;
};

// Shows the block of the image in the given layout and names the receiver through the
// first row of the chain whose keys hold. The chain runs between the leading fields
// (platform, maker, hardware code) and the rest, so that the fields are written in
// the order the window expects.
void ShowGuoxinParameterBlock(AppContext& context, const GuoxinBlockLayout& layout,
                              std::span<const GuoxinRow> chain);

}  // namespace tavrin
