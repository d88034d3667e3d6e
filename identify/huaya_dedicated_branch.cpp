/*
 * Finds the dedicated file whose keyword stands in the scheme text and carries out that file's
 * sequence of window writes. The text is read from 机型标签, so that label must be filled before the
 * branch runs. The sequences differ in whether the parameter block is shown, and in whether the
 * texts come before it, after it or from probes of the unpacked application. Without a keyword hit
 * nothing is written.
 */
#include "identify/huaya_dedicated_branch.h"

#include "identify/huaya_dedicated_files.h"
#include "identify/huaya_parameter_block.h"
#include "identify/statement_forms.h"
#include "identify/unpack_and_probe.h"

namespace tavrin {
namespace {

// A relative name: the file lands in the current folder.
constexpr std::string_view kUnpackedFileName = "临时华亚解压APP.bin";
constexpr std::string_view kOperatorText = "村村通平台";

HuayaBlockChoice BlockChoice(HuayaBlockChoice::TimeBox time_box) {
  return {0x3FF01, 0x9D81D, 0xDFF95, HuayaBlockChoice::SoftwareOrder::Stored, time_box};
}

// Every maker with a block names the operator itself, whatever the platform byte says.
void ShowOperatorAndBlock(AppContext& context, HuayaBlockChoice::TimeBox time_box) {
  context.units.SetText(Unit::运营商标签, Text(kOperatorText));
  ShowHuayaParameterBlock(context, BlockChoice(time_box));
}

// Works on its own copy, so the constant table keeps its maker. Without one, the later write
// leaves alone the label that MakerFirst has already filled.
Identification WithoutMaker(Identification texts) {
  texts.maker = std::nullopt;
  return texts;
}

void RunSteps(AppContext& context, const HuayaDedicatedFile& file) {
  UnitModel& units = context.units;
  switch (file.steps) {
    case HuayaDedicatedSteps::TextsOnly:
      return FixedIdentification(units, file.texts);
    case HuayaDedicatedSteps::MakerFirst:
      units.SetText(Unit::生产厂家标签, Text(file.texts.maker.value_or("")));
      ShowOperatorAndBlock(context, HuayaBlockChoice::TimeBox::MovedOnly);
      return FixedIdentification(units, WithoutMaker(file.texts));
    case HuayaDedicatedSteps::UnpackedAndProbed:
      ShowOperatorAndBlock(context, HuayaBlockChoice::TimeBox::Widened);
      units.SetText(Unit::生产厂家标签, Text(file.texts.maker.value_or("")));
      // Apart from the maker, the row's own texts are not used in this case; the probes supply the
      // rest.
      return UnpackAndProbe(context, Text(kUnpackedFileName), HuayaZhuoyiProbes());
    case HuayaDedicatedSteps::TextsFirst:
      FixedIdentification(units, file.texts);
      return ShowOperatorAndBlock(context, HuayaBlockChoice::TimeBox::MovedOnly);
  }
}

}  // namespace

void RunHuayaDedicatedBranch(AppContext& context) {
  const Text scheme_text = context.units.GetText(Unit::机型标签);
  for (const HuayaDedicatedFile& file : HuayaDedicatedFiles()) {
    if (FindTextPosition(scheme_text, file.keyword) >= 1) return RunSteps(context, file);
  }
}

}  // namespace tavrin
