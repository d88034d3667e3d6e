#pragma once

#include "common/app_context.h"
#include "identify/avl_maker_table.h"

namespace tavrin {

// Both AVL1118 modes run the same steps; only the maker table differs.
void RunAvlBranch(AppContext& context, const AvlMakerTable& table);

void RunAvlSingleModeBranch(AppContext& context);
void RunAvlDualModeBranch(AppContext& context);

}  // namespace tavrin
