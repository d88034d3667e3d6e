#pragma once

namespace tavrin {

// A field of the ALi parameter block: 1-based position and byte count. Every field
// is shown as the Hex text of its bytes in file order.
struct AliField {
  long long position;
  long long count;
};

// The same positions in 1 MB and 2 MB images.
struct AliParameterBlock {
  AliField platform;              // 平台框, "01" names the operator
  AliField maker;                 // 制造商框, first key of the separate row
  AliField hardware;              // 硬件框, second key of the separate row
  AliField model;                 // 型号框, third key of the separate row
  AliField serial;                // 序列号框
  AliField loader_version;        // 版本框
  AliField software_version;      // 软件框
  AliField upgrade_day;           // 时间代码框 and, as a date, 时间框
  AliField downlink_frequency;    // 下行频率框
  AliField downlink_symbol_rate;  // 下行符号率框
};

inline constexpr AliParameterBlock kAliParameterBlock = {
    .platform = {0x35081, 1},
    .maker = {0x35082, 1},
    .hardware = {0x35083, 2},
    .model = {0x35085, 1},
    .serial = {0x35086, 4},
    .loader_version = {0x3508A, 2},
    .software_version = {0x35481, 2},
    .upgrade_day = {0x35483, 2},
    .downlink_frequency = {0x3548C, 2},
    .downlink_symbol_rate = {0x35490, 2},
};

}  // namespace tavrin
