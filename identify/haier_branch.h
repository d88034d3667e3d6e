#pragma once

#include "common/app_context.h"

namespace tavrin {

// The branch for images with a Haier video decoder (2023 or 2023E).
void RunHaierBranch(AppContext& context);

}  // namespace tavrin
