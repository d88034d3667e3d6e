/*
 * Reads the parameter block, the date and the software field out of the image and writes them to
 * their boxes in nine numbered steps. The caller's HuayaBlockChoice gives the block start, from
 * which most fields are offsets, and separate positions for date and software. No step hands a
 * value to the next, so a run can be cut into pieces.
 */
#include "identify/huaya_parameter_block.h"

#include <array>

#include "identify/formatters.h"
#include "identify/statement_forms.h"

namespace tavrin {
namespace {

constexpr int kTimeBoxLeft = 384;
constexpr int kTimeBoxWideWidth = 106;

// Offsets from the block start.
constexpr long long kMakerOffset = 1;
// For a block at 0x3FE81 the hardware code is at 0x3FE83 to 0x3FE84, the serial at 0x3FE85 to
// 0x3FE88, the version at 0x3FE89 to 0x3FE8A and the model at 0x3FE8B.
constexpr long long kHardwareOffset = 2;  // 2 bytes
constexpr long long kSerialOffset = 4;    // 4 bytes
constexpr long long kVersionOffset = 8;   // 2 bytes
constexpr long long kModelOffset = 10;

constexpr std::array<CodeText, 1> kOperatorTexts = {{{"01", "村村通平台"}}};

// MovedOnly leaves the width as it is, and ClearResultFields does not reset it either, so a box
// widened for an earlier image stays wide.
void PlaceTimeBox(UnitModel& units, HuayaBlockChoice::TimeBox time_box) {
  units.SetLeft(Unit::时间框, kTimeBoxLeft);
  if (time_box == HuayaBlockChoice::TimeBox::Widened)
    units.SetWidth(Unit::时间框, kTimeBoxWideWidth);
}

void ShowSoftwareField(UnitModel& units, const Bytes& image, const HuayaBlockChoice& choice) {
  if (choice.software_order == HuayaBlockChoice::SoftwareOrder::Reversed) {
    ShowReversedHexField(units, Unit::软件框, image, choice.software_position, 2);
  } else {
    ShowHexField(units, Unit::软件框, image, choice.software_position, 2);
  }
}

// Each step reads its bytes from the image when it runs.
void RunStep(int step, AppContext& context, const HuayaBlockChoice& choice) {
  UnitModel& units = context.units;
  const Bytes& image = context.loaded_file_data;
  const long long b = choice.block_start;
  switch (step) {
    case 1:
      return ShowHexField(units, Unit::平台框, image, b, 1);
    case 2:
      return HexCodeToText(units, Unit::运营商标签, image, b, 1, kOperatorTexts);
    case 3:
      return ShowHexField(units, Unit::制造商框, image, b + kMakerOffset, 1);
    case 4:
      return ShowReversedHexField(units, Unit::硬件框, image, b + kHardwareOffset, 2);
    case 5:
      // The model byte is stored last in the block but shown before the serial. Callers cut the
      // run after step 3 or 4, so renumbering the steps would move their own writes.
      return ShowHexField(units, Unit::型号框, image, b + kModelOffset, 1);
    case 6:
      return ShowReversedHexField(units, Unit::序列号框, image, b + kSerialOffset, 4);
    case 7:
      return ShowReversedHexField(units, Unit::版本框, image, b + kVersionOffset, 2);
    case 8:
      return ShowPackedDate(units, image, choice.date_position);
    case 9:
      return ShowSoftwareField(units, image, choice);
    default:
      return;
  }
}

}  // namespace

void ShowHuayaParameterBlock(AppContext& context, const HuayaBlockChoice& choice, int first_step,
                             int last_step) {
  if (first_step <= kHuayaFirstStep) PlaceTimeBox(context.units, choice.time_box);
  for (int step = first_step; step <= last_step; ++step) RunStep(step, context, choice);
}

}  // namespace tavrin
