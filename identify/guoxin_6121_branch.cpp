#include "identify/guoxin_6121_branch.h"

#include "identify/guoxin_6121_table.h"
#include "identify/guoxin_parameter_block.h"

namespace tavrin {

// 6121 images keep the small layout at any length.
void RunGuoxin6121Branch(AppContext& context) {
  ShowGuoxinParameterBlock(context, GuoxinFirstLayout(), Guoxin6121Table());
}

}  // namespace tavrin
