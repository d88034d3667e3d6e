/*
 * Fills the window for an ALi image. RunAliBranch reveals the downlink and date units, shows the
 * downlink fields and then picks the rows by the text of 文件大小标签, which must therefore be set
 * before the call. With any other text there, no row is tried and the rest of the parameter block
 * is not shown. Fields are read from the loaded image at the positions in kAliParameterBlock,
 * which serve both sizes.
 */
#include "identify/ali_branch.h"

#include <array>

#include "identify/ali_fingerprint_table.h"
#include "identify/ali_parameter_block.h"
#include "identify/identify_firmware.h"
#include "identify/statement_forms.h"

namespace tavrin {
namespace {

constexpr int kTimeBoxLeft = 480;

constexpr std::array<Unit, 6> kShownUnits = {
    Unit::下行频率框,     Unit::下行频率标签, Unit::下行符号率框,
    Unit::下行符号率标签, Unit::时间代码框,   Unit::年月日标签,
};

constexpr std::array<CodeText, 1> kOperatorTexts = {{{"01", "村村通平台"}}};
// Only the usual values of the upgrade stream are given in decimal.
constexpr std::array<CodeText, 1> kDownlinkFrequencyTexts = {{{"2E40", "11840"}}};
// The text is the code read as a number: 0x7080 is 28800, just as 0x2E40 is 11840 above.
constexpr std::array<CodeText, 1> kSymbolRateTexts = {{{"7080", "28800"}}};

void ShowField(AppContext& context, Unit box, AliField field) {
  ShowHexField(context.units, box, context.loaded_file_data, field.position, field.count);
}

void ShowCoded(AppContext& context, Unit box, AliField field, Unit label,
               std::span<const CodeText> texts) {
  // The box gets the raw hex. The label is then worked out from the same image bytes, not from the
  // text in the box.
  ShowField(context, box, field);
  HexCodeToText(context.units, label, context.loaded_file_data, field.position, field.count, texts);
}

void ShowDownlink(AppContext& context) {
  const AliParameterBlock& block = kAliParameterBlock;
  ShowCoded(context, Unit::下行频率框, block.downlink_frequency, Unit::频率标签,
            kDownlinkFrequencyTexts);
  ShowCoded(context, Unit::下行符号率框, block.downlink_symbol_rate, Unit::符号率标签,
            kSymbolRateTexts);
}

// The fields both sizes show before the separate row gets its turn.
void ShowBlockHead(AppContext& context) {
  const AliParameterBlock& block = kAliParameterBlock;
  ShowField(context, Unit::时间代码框, block.upgrade_day);
  // The same two bytes at 0x35483 are shown twice: as hex in 时间代码框 and as a date in 时间框.
  ShowDateField(context.units, Unit::时间框, context.loaded_file_data, block.upgrade_day.position,
                block.upgrade_day.count);
  ShowCoded(context, Unit::平台框, block.platform, Unit::运营商标签, kOperatorTexts);
  ShowField(context, Unit::制造商框, block.maker);
}

// Kept apart from the head so that the separate row can run between the two on 2 MB images.
// Observers hear of changes as they happen, so moving fields between the halves changes the order
// they see.
void ShowBlockTail(AppContext& context) {
  const AliParameterBlock& block = kAliParameterBlock;
  ShowField(context, Unit::硬件框, block.hardware);
  ShowField(context, Unit::型号框, block.model);
  ShowField(context, Unit::序列号框, block.serial);
  ShowField(context, Unit::软件框, block.software_version);
  ShowField(context, Unit::版本框, block.loader_version);
}

void IdentifyOneMegabyte(AppContext& context) {
  IdentificationChain(context, AliFingerprints().one_megabyte);
  ShowBlockHead(context);
  ShowBlockTail(context);
}

void IdentifyTwoMegabyte(AppContext& context) {
  const AliFingerprintTable& table = AliFingerprints();
  IdentificationChain(context, table.two_megabyte);
  ShowBlockHead(context);
  // Must follow the chain, since its texts are meant to replace those of a row that matched there.
  IdentificationRow(context, table.separate);
  ShowBlockTail(context);
}

}  // namespace

void RunAliBranch(AppContext& context) {
  UnitModel& units = context.units;
  for (Unit unit : kShownUnits) units.SetVisible(unit, true);
  units.SetLeft(Unit::时间框, kTimeBoxLeft);
  ShowDownlink(context);
  // The rows depend on the image size, as the verdict shown for this run states it.
  if (units.GetText(Unit::文件大小标签) == kOneMegabyteImage) {
    IdentifyOneMegabyte(context);
  } else if (units.GetText(Unit::文件大小标签) == kTwoMegabyteImage) {
    IdentifyTwoMegabyte(context);
  }
}

}  // namespace tavrin
