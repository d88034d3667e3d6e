#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/unit.h"
#include "common/unit_model.h"

namespace tavrin {

enum class UnitKind { Label, EditBox, Button, SplitterBar, DropTarget, CommonDlg };

// S: "宋体" 12 px bold; H20/H21: "微软简粗黑" 20/21 px bold; Default: the control's own.
enum class UnitFont { Default, S, H20, H21 };

enum class TextAlignment { None, Left, Centre, Right };

enum class Editing { None, ReadOnly, Editable };

inline constexpr std::int32_t kNoColour = -1;

struct UnitDescription {
  Unit unit;
  std::string_view name;
  UnitKind kind;
  int left;
  int top;
  int width;
  int height;
  std::string_view fixed_text;
  UnitFont font;
  std::int32_t text_colour;  // 0xRRGGBB, or kNoColour
  TextAlignment alignment;
  Editing editing;
};

struct WindowFrame {
  int outer_width;
  int outer_height;
  int client_width;
  int client_height;
};

inline constexpr WindowFrame kMainWindowFrame{568, 507, 562, 478};

inline constexpr std::string_view kWindowTitle =
    "Tavrin文件信息查看修改器    卫星接收机固件信息查看工具";

// Every unit of the window, in the order of the window description.
extern const std::array<UnitDescription, kUnitCount> kWindowDescription;

const UnitDescription& Describe(Unit unit);
std::string_view UnitName(Unit unit);

// The unit model as the window is created: every unit visible and enabled, at its
// place, holding its fixed text.
UnitModel CreateUnitModel();

}  // namespace tavrin
