#include "identify/identify_firmware.h"

#include <array>

#include "identify/scheme_classifier.h"

namespace tavrin {
namespace {

constexpr long long kTwoMegabytes = 0x200000;
constexpr long long kMirrorPosition = 0x100002;

// Emptied at the start of every identification, in this order.
constexpr std::array<Unit, 27> kClearedTexts = {
    Unit::平台框,       Unit::运营商标签,   Unit::制造商框,   Unit::生产厂家标签, Unit::硬件框,
    Unit::型号框,       Unit::序列号框,     Unit::软件框,     Unit::版本框,       Unit::时间代码框,
    Unit::时间框,       Unit::极化框,       Unit::极化标签,   Unit::下行频率框,   Unit::频率标签,
    Unit::下行符号率框, Unit::符号率标签,   Unit::编辑框1,    Unit::编辑框2,      Unit::三字节框,
    Unit::视频解码框,   Unit::视频解码标签, Unit::信号解调框, Unit::信号解调标签, Unit::高频头框,
    Unit::晶振数量框,   Unit::面板芯数框,
};

// An image shorter than 2 MB still counts as one when its bytes from position 2
// repeat at the start of the second megabyte.
Text FileSizeVerdict(const Bytes& image) {
  if (BytesLength(image) >= kTwoMegabytes) return Text(kTwoMegabyteImage);
  const bool mirrored = MiddleBytes(image, 2, 4) == MiddleBytes(image, kMirrorPosition, 4);
  return Text(mirrored ? kTwoMegabyteImage : kOneMegabyteImage);
}

}  // namespace

void ClearResultFields(UnitModel& units) {
  for (Unit unit : kClearedTexts) units.SetText(unit, Text());
  for (Unit unit : kFamilySpecificUnits) units.SetVisible(unit, false);
  // Every branch finds the three-byte field on the polarisation row and the date box
  // between its two usual places; the date box keeps whatever width it was given.
  units.SetTop(Unit::三字节框, 120);
  units.SetWidth(Unit::三字节框, 56);
  units.SetTop(Unit::三字节标签, 120);
  units.SetLeft(Unit::时间框, 394);
  units.SetText(Unit::机器型号标签, Text());
  units.SetText(Unit::文件大小标签, Text());
}

void IdentifyFirmware(AppContext& context) {
  UnitModel& units = context.units;
  ClearResultFields(units);
  const Text scheme_text = ClassifyFirmwareScheme(context.loaded_file_data);
  units.SetText(Unit::机型标签, scheme_text);
  units.SetText(Unit::文件大小标签, FileSizeVerdict(context.loaded_file_data));
  if (units.GetText(Unit::机型标签) == kCannotIdentify) {
    units.SetText(Unit::文件大小标签, Text());
    return;
  }
  RunFamilyBranch(context, scheme_text);
}

}  // namespace tavrin
