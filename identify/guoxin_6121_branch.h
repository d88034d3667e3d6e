#pragma once

#include "common/app_context.h"

namespace tavrin {

// The branch for images of the 国芯 6121 single-chip scheme, and of every other
// scheme whose text holds "6121".
void RunGuoxin6121Branch(AppContext& context);

}  // namespace tavrin
