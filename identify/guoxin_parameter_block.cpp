/*
 * Shows the fields of a Guoxin image in the window and names the receiver through a chain of rows.
 * The window is arranged first, then come the leading fields, the row search and the trailing
 * fields in the order the layout gives. The search reads its keys from the loaded image at the
 * layout's positions, not from the boxes, so it does not depend on what they show. Layout and
 * chain come from the caller and must belong together.
 */
#include "identify/guoxin_parameter_block.h"

#include <array>

#include "identify/formatters.h"

namespace tavrin {
namespace {

constexpr int kTimeBoxLeft = 480;
constexpr int kThreeByteTop = 120;
constexpr int kThreeByteWidth = 56;

// Positions count from 1, so 0x1FE01 is the byte at offset 0x1FE00. The hardware code fills
// 0x1FE03 and 0x1FE04, which puts the model at 0x1FE05.
constexpr GuoxinBlockLayout kFirstLayout = {
    .platform = 0x1FE01,
    .maker = 0x1FE02,
    .hardware_code = 0x1FE03,
    .model = 0x1FE05,
    .serial_number = 0x1FE09,
    .loader_version = 0x1FE0D,
    .three_bytes = 0x1FEF9,
    .software_version = 0x20001,
    .day_number = 0x20003,
    .trailing_order = {Unit::型号框, Unit::序列号框, Unit::软件框, Unit::版本框, Unit::时间代码框,
                       Unit::三字节框, Unit::时间框},
};

// The three-byte field stays where the first layout has it.
constexpr GuoxinBlockLayout kSecondLayout = {
    .platform = 0x2FC01,
    .maker = 0x2FC02,
    .hardware_code = 0x2FC03,
    .model = 0x2FC05,
    .serial_number = 0x2FC09,
    .loader_version = 0x2FC0D,
    .three_bytes = 0x1FEF9,
    .software_version = 0x30001,
    .day_number = 0x30003,
    .trailing_order = {Unit::型号框, Unit::序列号框, Unit::软件框, Unit::时间代码框, Unit::时间框,
                       Unit::版本框, Unit::三字节框},
};

constexpr std::array<Unit, 4> kShownUnits = {Unit::时间代码框, Unit::年月日标签, Unit::三字节框,
                                             Unit::三字节标签};

// The three-byte field takes the place of the hidden polarisation pair, and the
// date box moves right of its caption. The operator is the same whatever the
// platform byte says.
void PlaceFields(UnitModel& units) {
  units.SetLeft(Unit::时间框, kTimeBoxLeft);
  for (Unit unit : kShownUnits) units.SetVisible(unit, true);
  units.SetTop(Unit::三字节框, kThreeByteTop);
  units.SetWidth(Unit::三字节框, kThreeByteWidth);
  units.SetTop(Unit::三字节标签, kThreeByteTop);
  units.SetText(Unit::运营商标签, "村村通平台");
}

void ShowLeadingFields(UnitModel& units, const Bytes& image, const GuoxinBlockLayout& layout) {
  ShowHexField(units, Unit::平台框, image, layout.platform, 1);
  ShowHexField(units, Unit::制造商框, image, layout.maker, 1);
  ShowHexField(units, Unit::硬件框, image, layout.hardware_code, 2);
}

// The three-byte key is only looked at once the hardware key has matched.
bool RowMatches(const Bytes& image, const GuoxinBlockLayout& layout, const GuoxinRow& row) {
  // Keys are compared as text: the bytes 02 81 read as "0281", so a key in lower case or with
  // blanks would not match. Past the end of the image the text comes back short or empty, and a
  // four-digit key then fails.
  if (HexTextAt(image, layout.hardware_code, 2) != row.hardware_key) return false;
  // An empty key settles the match here, and the hardware code alone decides.
  return row.three_byte_key.empty() ||
         HexTextAt(image, layout.three_bytes, 3) == row.three_byte_key;
}

// Stops at the first matching row, since a later match would overwrite its texts. Without a match
// it writes nothing, and the fields around it are still shown.
void Identify(AppContext& context, const GuoxinBlockLayout& layout,
              std::span<const GuoxinRow> chain) {
  for (const GuoxinRow& row : chain) {
    if (RowMatches(context.loaded_file_data, layout, row)) {
      FixedIdentification(context.units, row.writes);
      return;
    }
  }
}

// The box decides both the position and the width in bytes. A unit without a case is passed over
// silently, so a new entry in trailing_order needs a case here as well.
void ShowTrailingField(UnitModel& units, const Bytes& image, const GuoxinBlockLayout& layout,
                       Unit box) {
  switch (box) {
    case Unit::型号框:
      return ShowHexField(units, box, image, layout.model, 1);
    case Unit::序列号框:
      return ShowHexField(units, box, image, layout.serial_number, 4);
    case Unit::软件框:
      return ShowHexField(units, box, image, layout.software_version, 2);
    case Unit::版本框:
      return ShowHexField(units, box, image, layout.loader_version, 2);
    case Unit::时间代码框:
      return ShowHexField(units, box, image, layout.day_number, 2);
    case Unit::三字节框:
      return ShowHexField(units, box, image, layout.three_bytes, 3);
    case Unit::时间框:
      // These are the same two bytes that 时间代码框 shows as hex. In the day count of DateCodeToText,
      // D6D8 is day 55000 and gives 20090618.
      return ShowDateField(units, box, image, layout.day_number, 2);
    default:
      return;
  }
}

}  // namespace

const GuoxinBlockLayout& GuoxinFirstLayout() {
  return kFirstLayout;
}

const GuoxinBlockLayout& GuoxinSecondLayout() {
  return kSecondLayout;
}

void ShowGuoxinParameterBlock(AppContext& context, const GuoxinBlockLayout& layout,
                              std::span<const GuoxinRow> chain) {
  UnitModel& units = context.units;
  const Bytes& image = context.loaded_file_data;
  PlaceFields(units);
  ShowLeadingFields(units, image, layout);
  Identify(context, layout, chain);
  for (Unit box : layout.trailing_order) ShowTrailingField(units, image, layout, box);
}

}  // namespace tavrin
