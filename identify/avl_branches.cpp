#include "identify/avl_branches.h"

#include "identify/avl_parameter_block.h"
#include "identify/statement_forms.h"

namespace tavrin {
namespace {

constexpr int kTimeBoxLeft = 384;
constexpr int kTimeBoxWidth = 92;

void ShowField(AppContext& context, Unit box, TextSlice field) {
  ShowTextField(context.units, box, context.loaded_file_data, field.position, field.count);
}

void ShowRow(UnitModel& units, const AvlMakerTable& table, const AvlMaker& maker) {
  // The maker was named before the row was tried; this write leaves it alone.
  FixedIdentification(units, {.maker = std::nullopt,
                              .decoder = table.decoder,
                              .decoder_maker = table.decoder_maker,
                              .demodulator = table.demodulator,
                              .demodulator_maker = table.demodulator_maker,
                              .tuner = maker.tuner,
                              .crystals = maker.crystals,
                              .panel = maker.panel,
                              .model = std::nullopt});
}

// The maker is recognised by the bytes of the image, read again for every maker,
// not by what 制造商框 shows.
void DispatchMaker(AppContext& context, const AvlMakerTable& table) {
  const TextSlice field = kAvlParameterBlock.maker;
  for (const AvlMaker& maker : table.makers) {
    if (!SliceTextEquals(context.loaded_file_data, field.position, field.count, maker.code)) {
      continue;
    }
    context.units.SetText(Unit::生产厂家标签, Text(maker.name));
    if (RowKeysHold(context, maker.keys)) ShowRow(context.units, table, maker);
    return;
  }
}

}  // namespace

void RunAvlBranch(AppContext& context, const AvlMakerTable& table) {
  UnitModel& units = context.units;
  const AvlParameterBlock& block = kAvlParameterBlock;
  units.SetLeft(Unit::时间框, kTimeBoxLeft);
  units.SetWidth(Unit::时间框, kTimeBoxWidth);
  // The firmware carries no operator byte: every AVL1118 receiver is on the platform.
  units.SetText(Unit::平台框, "01");
  units.SetText(Unit::运营商标签, "村村通平台");
  ShowField(context, Unit::制造商框, block.maker);
  DispatchMaker(context, table);
  ShowField(context, Unit::硬件框, block.hardware);
  ShowField(context, Unit::型号框, block.model);
  ShowField(context, Unit::序列号框, block.serial);
  ShowField(context, Unit::版本框, block.version);
  ShowPackedDate(units, context.loaded_file_data, block.year, block.month, block.day);
  ShowField(context, Unit::软件框, block.software);
}

void RunAvlSingleModeBranch(AppContext& context) {
  RunAvlBranch(context, AvlSingleModeMakers());
}

void RunAvlDualModeBranch(AppContext& context) {
  RunAvlBranch(context, AvlDualModeMakers());
}

}  // namespace tavrin
