#pragma once

#include <array>
#include <cstddef>

namespace tavrin {

// The 65 units of the main window, in the order of the window description.
// The names are the shared vocabulary of the identification and the window.
enum class Unit : int {
  文件大小标签,
  分隔条7,
  机器型号标签,
  分隔条6,
  分隔条5,
  修改文件按钮,
  导入备份按钮,
  查看画面按钮,
  拖放对象1,
  通用对话框1,
  符号率标签,
  频率标签,
  分隔条4,
  面板芯数框,
  信号解调标签,
  高频头框,
  视频解码标签,
  极化标签,
  生产厂家标签,
  运营商标签,
  时间框,
  年月日标签,
  信号解调框,
  晶振数量框,
  视频解码框,
  三字节框,
  编辑框2,
  编辑框1,
  下行符号率框,
  下行频率框,
  极化框,
  时间代码框,
  版本框,
  软件框,
  序列号框,
  型号框,
  硬件框,
  制造商框,
  平台框,
  面板芯数标签,
  晶振数量标签,
  高频头标签,
  信号芯片标签,
  视频芯片标签,
  分隔条3,
  下行符号率标签,
  标签2,
  标签1,
  分隔条2,
  分隔条1,
  下行频率标签,
  三字节标签,
  Loader版本标签,
  左右旋标签,
  上次升级日期标签,
  应用软件版本标签,
  机顶盒序列号标签,
  型号标识标签,
  硬件标识标签,
  运营商标识标签,
  制造商标识标签,
  机型标签,
  打开文件按钮,
  文件路径显示框,
  文件路径与名称标签,
};

inline constexpr std::size_t kUnitCount = 65;

constexpr std::size_t UnitIndex(Unit unit) {
  return static_cast<std::size_t>(unit);
}

static_assert(UnitIndex(Unit::文件路径与名称标签) + 1 == kUnitCount);

// The 15 units that only some families show, in the order they are always named
// (hidden in this order too).
inline constexpr std::array<Unit, 15> kFamilySpecificUnits = {
    Unit::三字节框,       Unit::三字节标签, Unit::左右旋标签,   Unit::极化框,
    Unit::极化标签,       Unit::下行频率框, Unit::下行频率标签, Unit::下行符号率框,
    Unit::下行符号率标签, Unit::标签1,      Unit::标签2,        Unit::编辑框1,
    Unit::编辑框2,        Unit::时间代码框, Unit::年月日标签,
};

}  // namespace tavrin
