#pragma once

#include "common/app_context.h"

namespace tavrin {

// The branch for images of the ALi M3330 decoder scheme.
void RunAliBranch(AppContext& context);

}  // namespace tavrin
