/*
 * Holds the fixed layout of the main window as one constant table and turns it into the starting
 * state of the window's units. Each row gives a unit's place, size, text and style. Lookups go
 * straight from a unit to a row by index, while the model builder walks the whole table and files
 * each row under its own unit. The lookups therefore depend on row order and the builder does not.
 * The table is const, so later changes to a unit go to the model and the rows keep the values the
 * window began with.
 */
#include "window/window_description.h"

namespace tavrin {

// clang-format off
const std::array<UnitDescription, kUnitCount> kWindowDescription = {{
    {Unit::文件大小标签, "文件大小标签", UnitKind::Label, 13, 448, 536, 24, "", UnitFont::H20, 0xFF0000, TextAlignment::Centre, Editing::None},
    {Unit::分隔条7, "分隔条7", UnitKind::SplitterBar, -3, 444, 568, 2, "", UnitFont::Default, kNoColour, TextAlignment::None, Editing::None},
    {Unit::机器型号标签, "机器型号标签", UnitKind::Label, 318, 384, 240, 20, "", UnitFont::S, 0xFF0000, TextAlignment::Centre, Editing::None},
    {Unit::分隔条6, "分隔条6", UnitKind::SplitterBar, 168, 408, 2, 36, "", UnitFont::Default, kNoColour, TextAlignment::None, Editing::None},
    {Unit::分隔条5, "分隔条5", UnitKind::SplitterBar, 376, 408, 2, 36, "", UnitFont::Default, kNoColour, TextAlignment::None, Editing::None},
    {Unit::修改文件按钮, "修改文件按钮", UnitKind::Button, 432, 416, 80, 20, "修改替换文件", UnitFont::Default, kNoColour, TextAlignment::None, Editing::None},
    {Unit::导入备份按钮, "导入备份按钮", UnitKind::Button, 44, 416, 80, 20, "导入备份文件", UnitFont::Default, kNoColour, TextAlignment::None, Editing::None},
    {Unit::查看画面按钮, "查看画面按钮", UnitKind::Button, 233, 416, 96, 20, "画面查看与修改", UnitFont::Default, kNoColour, TextAlignment::None, Editing::None},
    {Unit::拖放对象1, "拖放对象1", UnitKind::DropTarget, 56, 40, 26, 26, "", UnitFont::Default, kNoColour, TextAlignment::None, Editing::None},
    {Unit::通用对话框1, "通用对话框1", UnitKind::CommonDlg, 256, 8, 26, 26, "", UnitFont::Default, kNoColour, TextAlignment::None, Editing::None},
    {Unit::符号率标签, "符号率标签", UnitKind::Label, 440, 200, 40, 20, "", UnitFont::S, 0xFF0000, TextAlignment::Centre, Editing::None},
    {Unit::频率标签, "频率标签", UnitKind::Label, 440, 160, 40, 20, "", UnitFont::S, 0x0000FF, TextAlignment::Centre, Editing::None},
    {Unit::分隔条4, "分隔条4", UnitKind::SplitterBar, -3, 408, 568, 2, "", UnitFont::Default, kNoColour, TextAlignment::None, Editing::None},
    {Unit::面板芯数框, "面板芯数框", UnitKind::EditBox, 256, 384, 48, 20, "", UnitFont::S, 0x008080, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::信号解调标签, "信号解调标签", UnitKind::Label, 328, 352, 88, 20, "", UnitFont::S, 0x0000FF, TextAlignment::Centre, Editing::None},
    {Unit::高频头框, "高频头框", UnitKind::EditBox, 480, 352, 80, 20, "", UnitFont::S, 0x008000, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::视频解码标签, "视频解码标签", UnitKind::Label, 120, 352, 60, 20, "", UnitFont::S, 0xFF0000, TextAlignment::Centre, Editing::None},
    {Unit::极化标签, "极化标签", UnitKind::Label, 416, 120, 32, 20, "", UnitFont::S, 0xFF0000, TextAlignment::Centre, Editing::None},
    {Unit::生产厂家标签, "生产厂家标签", UnitKind::Label, 112, 120, 188, 20, "", UnitFont::S, 0x0000FF, TextAlignment::Left, Editing::None},
    {Unit::运营商标签, "运营商标签", UnitKind::Label, 112, 80, 72, 20, "", UnitFont::S, 0xFF0000, TextAlignment::Centre, Editing::None},
    {Unit::时间框, "时间框", UnitKind::EditBox, 480, 80, 72, 20, "", UnitFont::S, 0xFF0000, TextAlignment::Centre, Editing::Editable},
    {Unit::年月日标签, "年月日标签", UnitKind::Label, 420, 80, 60, 20, "年 月 日", UnitFont::Default, 0x000000, TextAlignment::Centre, Editing::None},
    {Unit::信号解调框, "信号解调框", UnitKind::EditBox, 256, 352, 72, 20, "", UnitFont::S, 0x0000FF, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::晶振数量框, "晶振数量框", UnitKind::EditBox, 64, 384, 48, 20, "", UnitFont::S, 0x800000, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::视频解码框, "视频解码框", UnitKind::EditBox, 64, 352, 54, 20, "", UnitFont::S, 0xFF0000, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::三字节框, "三字节框", UnitKind::EditBox, 384, 320, 56, 20, "", UnitFont::S, 0xFF0000, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::编辑框2, "编辑框2", UnitKind::EditBox, 384, 280, 28, 20, "", UnitFont::S, 0x0000FF, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::编辑框1, "编辑框1", UnitKind::EditBox, 384, 240, 28, 20, "", UnitFont::S, 0xFF0000, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::下行符号率框, "下行符号率框", UnitKind::EditBox, 384, 200, 48, 20, "", UnitFont::S, 0x800000, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::下行频率框, "下行频率框", UnitKind::EditBox, 384, 160, 48, 20, "", UnitFont::S, 0x008080, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::极化框, "极化框", UnitKind::EditBox, 384, 120, 28, 20, "", UnitFont::S, 0x000000, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::时间代码框, "时间代码框", UnitKind::EditBox, 384, 80, 40, 20, "", UnitFont::S, 0x0000FF, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::版本框, "版本框", UnitKind::EditBox, 80, 320, 44, 20, "", UnitFont::S, 0x000000, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::软件框, "软件框", UnitKind::EditBox, 80, 280, 44, 20, "", UnitFont::S, 0x000000, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::序列号框, "序列号框", UnitKind::EditBox, 80, 240, 68, 20, "", UnitFont::S, 0x008000, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::型号框, "型号框", UnitKind::EditBox, 80, 200, 28, 20, "", UnitFont::S, 0x000000, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::硬件框, "硬件框", UnitKind::EditBox, 80, 160, 44, 20, "", UnitFont::S, 0xFF0000, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::制造商框, "制造商框", UnitKind::EditBox, 80, 120, 28, 20, "", UnitFont::S, 0x000000, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::平台框, "平台框", UnitKind::EditBox, 80, 80, 28, 20, "", UnitFont::S, 0x0000FF, TextAlignment::Centre, Editing::ReadOnly},
    {Unit::面板芯数标签, "面板芯数标签", UnitKind::Label, 200, 384, 56, 20, "面板芯数", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::晶振数量标签, "晶振数量标签", UnitKind::Label, 8, 384, 56, 20, "晶振数量", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::高频头标签, "高频头标签", UnitKind::Label, 440, 352, 40, 20, "高频头", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::信号芯片标签, "信号芯片标签", UnitKind::Label, 200, 352, 56, 20, "信号解调", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::视频芯片标签, "视频芯片标签", UnitKind::Label, 8, 352, 56, 20, "视频解码", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::分隔条3, "分隔条3", UnitKind::SplitterBar, -3, 344, 568, 2, "", UnitFont::Default, kNoColour, TextAlignment::None, Editing::None},
    {Unit::下行符号率标签, "下行符号率标签", UnitKind::Label, 280, 200, 104, 20, "升级流下行符号率", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::标签2, "标签2", UnitKind::Label, 320, 280, 64, 20, "1FF0D信息", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::标签1, "标签1", UnitKind::Label, 320, 240, 64, 20, "1FF0C信息", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::分隔条2, "分隔条2", UnitKind::SplitterBar, -3, 40, 568, 2, "", UnitFont::Default, kNoColour, TextAlignment::None, Editing::None},
    {Unit::分隔条1, "分隔条1", UnitKind::SplitterBar, -3, 72, 568, 2, "", UnitFont::Default, kNoColour, TextAlignment::None, Editing::None},
    {Unit::下行频率标签, "下行频率标签", UnitKind::Label, 288, 160, 96, 20, "升级流下行频率", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::三字节标签, "三字节标签", UnitKind::Label, 304, 320, 80, 20, "三字节信息", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::Loader版本标签, "Loader版本标签", UnitKind::Label, 16, 320, 64, 20, "Loader版本", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::左右旋标签, "左右旋标签", UnitKind::Label, 304, 120, 80, 20, "左右旋标志", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::上次升级日期标签, "上次升级日期标签", UnitKind::Label, 304, 80, 80, 20, "上次升级日期", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::应用软件版本标签, "应用软件版本标签", UnitKind::Label, 8, 280, 72, 20, "应用软件版本", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::机顶盒序列号标签, "机顶盒序列号标签", UnitKind::Label, 8, 240, 72, 20, "机顶盒序列号", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::型号标识标签, "型号标识标签", UnitKind::Label, 8, 200, 72, 20, "型号标识", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::硬件标识标签, "硬件标识标签", UnitKind::Label, 8, 160, 72, 20, "硬件标识", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::运营商标识标签, "运营商标识标签", UnitKind::Label, 8, 80, 72, 20, "运营商标识", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::制造商标识标签, "制造商标识标签", UnitKind::Label, 8, 120, 72, 20, "制造商标识", UnitFont::Default, 0x000000, TextAlignment::Right, Editing::None},
    {Unit::机型标签, "机型标签", UnitKind::Label, 29, 45, 504, 24, "", UnitFont::H21, 0xFF0000, TextAlignment::Centre, Editing::None},
    {Unit::打开文件按钮, "打开文件按钮", UnitKind::Button, 496, 10, 56, 20, "打开文件", UnitFont::Default, kNoColour, TextAlignment::None, Editing::None},
    {Unit::文件路径显示框, "文件路径显示框", UnitKind::EditBox, 96, 10, 392, 20, "", UnitFont::Default, 0x000000, TextAlignment::Left, Editing::Editable},
    {Unit::文件路径与名称标签, "文件路径与名称标签", UnitKind::Label, 8, 10, 88, 20, "文件路径与名称", UnitFont::Default, 0x000000, TextAlignment::Left, Editing::None},
}};
// clang-format on

const UnitDescription& Describe(Unit unit) {
  // The unit's index is used directly as the row position, with no search and no check that the
  // row found carries the same unit. Rows must therefore stand in UnitIndex order: 文件大小标签 is the
  // first row, so its index has to be 0. Moving a row without changing the numbering to match
  // would hand back another unit's description with no error. The index must also be below
  // kUnitCount, because operator[] on std::array does not check it. The reference stays valid for
  // the whole run, since the table has static storage.
  return kWindowDescription[UnitIndex(unit)];
}

// The view points at a string literal in the table, so callers may keep it without copying the
// characters.
std::string_view UnitName(Unit unit) {
  // The name is the identifier text stored in the row, not the caption on screen, which is
  // fixed_text. For 信号芯片标签 this gives "信号芯片标签", while the label itself shows "信号解调". The text is
  // typed by hand in each row, so renaming an enumerator leaves it unchanged until the row is
  // edited too.
  return Describe(unit).name;
}

// Each call builds a new model from the table alone, so the result does not depend on earlier
// calls or on any open file. The family-specific units also start visible here; they become hidden
// only when ResetFieldVisibility runs, which OnMainWindowCreated does at start-up.
UnitModel CreateUnitModel() {
  // One slot per unit, addressed by UnitIndex as in Describe. Nothing is assigned here, so the
  // loop below has to reach every slot, which it does only if each unit has exactly one row.
  std::array<UnitState, kUnitCount> initial;
  // Going through the rows rather than the unit numbers means each row says for itself where it
  // belongs. If two rows named the same unit, the later one would overwrite the earlier.
  for (const UnitDescription& d : kWindowDescription) {
    // Only text, position and width are carried over; height, font, colour, alignment and editing
    // mode remain in the table and are read through Describe. For 时间框 the slot becomes empty text,
    // true, true, 480, 80, 72. Coordinates are taken unchanged, including negative ones: 分隔条7
    // starts at -3 and is 568 wide, so it ends at 565 and overhangs the 562 wide client area by 3
    // on both sides. The values are positional, so their order must follow the fields of
    // UnitState.
    initial[UnitIndex(d.unit)] = UnitState{Text(d.fixed_text), true, true, d.left, d.top, d.width};
  }
  // From here on the model and the table can differ. OnMainWindowCreated moves 时间框 to 384 in the
  // model, while Describe still reports a left of 480, so code that needs the current place must
  // ask the model.
  return UnitModel(initial);
}

}  // namespace tavrin
