/*
 * Wraps a table lookup in the nine-step block display. RunHuayaGenuineBranch runs steps 1 to 4,
 * reads the two-byte hardware code again, writes the texts that the code and the image's
 * fingerprints select, then runs steps 5 to 9.
 */
#include "identify/huaya_genuine_branch.h"

#include "identify/huaya_genuine_table.h"
#include "identify/huaya_parameter_block.h"
#include "identify/statement_forms.h"

namespace tavrin {
namespace {

constexpr HuayaBlockChoice kGenuineBlock = {0x3FE81, 0x4B09D, 0xDFF96,
                                            HuayaBlockChoice::SoftwareOrder::Reversed,
                                            HuayaBlockChoice::TimeBox::Widened};
// With the block at 0x3FE81 this is 0x3FE83. It has to agree with the offset step 4 uses, or the
// lookup and the shown code part ways.
constexpr long long kHardwareCode = kGenuineBlock.block_start + 2;  // 2 bytes, little-endian
constexpr int kLastStepBeforeRows = 4;
constexpr long long kTwoMegabytes = 0x200000;

const Identification& WritesFor(const AppContext& context, const HuayaGenuineRow& row) {
  if (row.two_megabyte_writes && BytesLength(context.loaded_file_data) >= kTwoMegabytes)
    return *row.two_megabyte_writes;
  return row.writes;
}

}  // namespace

void ShowHuayaGenuineIdentification(AppContext& context, std::string_view hardware_code) {
  for (const HuayaGenuineCode& code : HuayaGenuineTable()) {
    if (code.hardware_code != hardware_code) continue;
    // Written first so that a matching row can overwrite it; after the loop it would replace the
    // row's texts.
    if (code.default_writes) FixedIdentification(context.units, *code.default_writes);
    for (const HuayaGenuineRow& row : code.rows) {
      if (RowKeysHold(context, row.fingerprint)) {
        FixedIdentification(context.units, WritesFor(context, row));
        return;
      }
    }
    return;
  }
}

void RunHuayaGenuineBranch(AppContext& context) {
  ShowHuayaParameterBlock(context, kGenuineBlock, kHuayaFirstStep, kLastStepBeforeRows);
  // The code is read again from the image, as step 4 showed it.
  ShowHuayaGenuineIdentification(context,
                                 ReversedHexText(context.loaded_file_data, kHardwareCode, 2));
  ShowHuayaParameterBlock(context, kGenuineBlock, kLastStepBeforeRows + 1, kHuayaLastStep);
}

}  // namespace tavrin
