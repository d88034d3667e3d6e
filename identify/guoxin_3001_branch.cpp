#include "identify/guoxin_3001_branch.h"

#include "identify/guoxin_3001_table.h"
#include "identify/guoxin_parameter_block.h"

namespace tavrin {
namespace {

constexpr long long kTwoMegabytes = 0x200000;

}  // namespace

// The layout follows the image's own length, not the size verdict: a shorter image
// that mirrors its first megabyte is still laid out as a small one.
void RunGuoxin3001Branch(AppContext& context) {
  const Guoxin3001Chains chains = Guoxin3001Table();
  if (BytesLength(context.loaded_file_data) >= kTwoMegabytes) {
    ShowGuoxinParameterBlock(context, GuoxinSecondLayout(), chains.second_chain);
  } else {
    ShowGuoxinParameterBlock(context, GuoxinFirstLayout(), chains.first_chain);
  }
}

}  // namespace tavrin
