#pragma once

#include "common/app_context.h"

namespace tavrin {

// The branch for images of the 国芯 3001 decoder schemes.
void RunGuoxin3001Branch(AppContext& context);

}  // namespace tavrin
