/*
 * Runs three display sequences built from the same pieces but with a different order of writes.
 * Each takes its fixed texts and block positions from HuayaKnockoffFiles; ShowChipSet writes the
 * chip texts whatever the image holds, while ShowHuayaParameterBlock reads the image.
 */
#include "identify/huaya_knockoff_branches.h"

#include <array>

#include "identify/huaya_knockoff_files.h"
#include "identify/huaya_parameter_block.h"
#include "identify/statement_forms.h"

namespace tavrin {
namespace {

// Must match the maker offset of step 3 in the block display, so that the code compared is the
// byte shown.
constexpr long long kMakerOffset = 1;  // from the block start
constexpr int kLastStepBeforeMaker = 3;

// Decides only when 面板芯数框 is written, not what it gets.
enum class PanelPlace { BeforeTuner, Last };

// The texts from the decoder on; no knock-off names a model.
void ShowChipSet(UnitModel& units, const Identification& texts, PanelPlace panel) {
  units.SetText(Unit::视频解码框, Text(texts.decoder));
  units.SetText(Unit::视频解码标签, Text(texts.decoder_maker));
  units.SetText(Unit::信号解调框, Text(texts.demodulator));
  units.SetText(Unit::信号解调标签, Text(texts.demodulator_maker));
  if (panel == PanelPlace::BeforeTuner) units.SetText(Unit::面板芯数框, Text(texts.panel));
  units.SetText(Unit::高频头框, Text(texts.tuner));
  units.SetText(Unit::晶振数量框, Text(texts.crystals));
  if (panel == PanelPlace::Last) units.SetText(Unit::面板芯数框, Text(texts.panel));
}

// A maker with a code is named only when the maker byte, read again, shows that code.
void ShowMaker(AppContext& context, const HuayaKnockoffFile& file) {
  // Leaving here keeps the dereferences below off an empty optional.
  if (!file.texts.maker) return;
  if (file.maker_code.empty()) {
    context.units.SetText(Unit::生产厂家标签, Text(*file.texts.maker));
    return;
  }
  // For the iron case file the byte at 0x3FE81 + 1 = 0x3FE82 must read 12 for the maker text to be
  // written.
  const std::array<CodeText, 1> maker = {{{file.maker_code, *file.texts.maker}}};
  HexCodeToText(context.units, Unit::生产厂家标签, context.loaded_file_data,
                file.block.block_start + kMakerOffset, 1, maker);
}

}  // namespace

void RunHuayaSingleDualCrystalBranch(AppContext& context) {
  const HuayaKnockoffFile& file = HuayaKnockoffFiles(HuayaKnockoff::SingleDualCrystal);
  ShowMaker(context, file);
  ShowHuayaParameterBlock(context, file.block);
  ShowChipSet(context.units, file.texts, PanelPlace::BeforeTuner);
}

void RunHuayaIronCaseBranch(AppContext& context) {
  const HuayaKnockoffFile& file = HuayaKnockoffFiles(HuayaKnockoff::IronCase);
  ShowChipSet(context.units, file.texts, PanelPlace::Last);
  // Step 3 shows the maker byte, so the maker's name follows its code directly, before step 4 goes
  // on with the hardware code.
  ShowHuayaParameterBlock(context, file.block, kHuayaFirstStep, kLastStepBeforeMaker);
  ShowMaker(context, file);
  ShowHuayaParameterBlock(context, file.block, kLastStepBeforeMaker + 1, kHuayaLastStep);
}

// The 上广电 file names no maker.
void RunHuayaShangguangdianBranch(AppContext& context) {
  const HuayaKnockoffFile& file = HuayaKnockoffFiles(HuayaKnockoff::Shangguangdian);
  ShowChipSet(context.units, file.texts, PanelPlace::Last);
  ShowHuayaParameterBlock(context, file.block);
}

}  // namespace tavrin
