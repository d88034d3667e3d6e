#include "identify/haier_branch.h"

#include <array>

#include "identify/formatters.h"
#include "identify/haier_tables.h"
#include "identify/statement_forms.h"

namespace tavrin {
namespace {

// The parameter block, 1-based positions.
constexpr long long kPlatformCode = 0x1FF01;
constexpr long long kMakerCode = 0x1FF02;
constexpr long long kHardwareCode = 0x1FF03;  // 2 bytes, first key of a chip-set row
constexpr long long kModelCode = 0x1FF05;
constexpr long long kLoaderVersion = 0x1FF06;       // 2 bytes
constexpr long long kDownlinkFrequency = 0x1FF08;   // 2 bytes
constexpr long long kDownlinkSymbolRate = 0x1FF0A;  // 2 bytes
constexpr long long kPolarisation = 0x1FF0C;
constexpr long long kCodeBytes = 0x1FF0D;        // 2 bytes, second key of a chip-set row
constexpr long long kSerialNumber = 0x1FFFD;     // 4 bytes
constexpr long long kSoftwareVersion = 0x20001;  // 2 bytes
constexpr long long kUpgradeDay = 0x20003;       // 2 bytes, a day number

constexpr int kTimeBoxLeft = 480;

// Everything a Haier image has to show except the three-byte field.
constexpr std::array<Unit, 13> kShownUnits = {
    Unit::左右旋标签,   Unit::极化框,       Unit::极化标签,       Unit::下行频率框,
    Unit::下行频率标签, Unit::下行符号率框, Unit::下行符号率标签, Unit::标签1,
    Unit::标签2,        Unit::编辑框1,      Unit::编辑框2,        Unit::时间代码框,
    Unit::年月日标签,
};

constexpr std::array<CodeText, 1> kOperatorTexts = {{{"01", "村村通平台"}}};
// The firmware marks right-hand circular with 02 as well as 01.
constexpr std::array<CodeText, 3> kPolarisationTexts = {{
    {"00", "左旋"},
    {"01", "右旋"},
    {"02", "右旋"},
}};
// Only the usual values of the upgrade stream are given in decimal.
constexpr std::array<CodeText, 1> kDownlinkFrequencyTexts = {{{"2E40", "11840"}}};
constexpr std::array<CodeText, 1> kSymbolRateTexts = {{{"7080", "28800"}}};

void ShowHeader(AppContext& context) {
  UnitModel& units = context.units;
  const Bytes& image = context.loaded_file_data;
  for (Unit unit : kShownUnits) units.SetVisible(unit, true);
  units.SetEnabled(Unit::导入备份按钮, true);
  units.SetLeft(Unit::时间框, kTimeBoxLeft);
  ShowHexField(units, Unit::时间代码框, image, kUpgradeDay, 2);
  ShowDateField(units, Unit::时间框, image, kUpgradeDay, 2);
  ShowHexField(units, Unit::平台框, image, kPlatformCode, 1);
  HexCodeToText(units, Unit::运营商标签, image, kPlatformCode, 1, kOperatorTexts);
  ShowHexField(units, Unit::制造商框, image, kMakerCode, 1);
}

// The code key is only looked at once the hardware key has matched.
bool RowMatches(const Bytes& image, const HaierChipsetRow& row) {
  return HexTextAt(image, kHardwareCode, 2) == row.hardware_key &&
         HexTextAt(image, kCodeBytes, 2) == row.code_key;
}

void ShowChipset(UnitModel& units, const HaierChipsetRow& row) {
  DerivedLabel(units, Unit::视频解码框, row.decoder, Unit::视频解码标签, DecoderFamilyLabel());
  DerivedLabel(units, Unit::信号解调框, row.demodulator, Unit::信号解调标签,
               DemodulatorMakerLabel());
  units.SetText(Unit::高频头框, Text(row.tuner));
  units.SetText(Unit::晶振数量框, Text(row.crystals));
  units.SetText(Unit::面板芯数框, Text(row.panel));
  if (row.model) units.SetText(Unit::机器型号标签, Text(*row.model));
}

void RunChain(AppContext& context, std::span<const HaierChipsetRow> chain) {
  for (const HaierChipsetRow& row : chain) {
    if (RowMatches(context.loaded_file_data, row)) {
      ShowChipset(context.units, row);
      return;
    }
  }
}

// The maker is recognised by what 制造商框 shows, not by the byte itself.
void DispatchMaker(AppContext& context) {
  UnitModel& units = context.units;
  for (const HaierMaker& maker : HaierMakerCodes()) {
    if (units.GetText(Unit::制造商框) == maker.code) {
      units.SetText(Unit::生产厂家标签, Text(maker.name));
      RunChain(context, maker.chain);
      return;
    }
  }
}

void ShowTail(AppContext& context) {
  UnitModel& units = context.units;
  const Bytes& image = context.loaded_file_data;
  ShowHexField(units, Unit::硬件框, image, kHardwareCode, 2);
  ShowHexField(units, Unit::型号框, image, kModelCode, 1);
  ShowHexField(units, Unit::序列号框, image, kSerialNumber, 4);
  ShowHexField(units, Unit::软件框, image, kSoftwareVersion, 2);
  ShowHexField(units, Unit::版本框, image, kLoaderVersion, 2);
  ShowHexField(units, Unit::极化框, image, kPolarisation, 1);
  HexCodeToText(units, Unit::极化标签, image, kPolarisation, 1, kPolarisationTexts);
  ShowHexField(units, Unit::下行频率框, image, kDownlinkFrequency, 2);
  HexCodeToText(units, Unit::频率标签, image, kDownlinkFrequency, 2, kDownlinkFrequencyTexts);
  ShowHexField(units, Unit::下行符号率框, image, kDownlinkSymbolRate, 2);
  HexCodeToText(units, Unit::符号率标签, image, kDownlinkSymbolRate, 2, kSymbolRateTexts);
  ShowHexField(units, Unit::编辑框1, image, kCodeBytes, 1);
  ShowHexField(units, Unit::编辑框2, image, kCodeBytes + 1, 1);
}

}  // namespace

void RunHaierBranch(AppContext& context) {
  ShowHeader(context);
  DispatchMaker(context);
  ShowTail(context);
}

}  // namespace tavrin
