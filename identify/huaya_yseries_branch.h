#pragma once

#include "common/app_context.h"

namespace tavrin {

// The branch for images of the Huaya Y series, whose board is told by the application
// packed inside the image.
void RunHuayaYSeriesBranch(AppContext& context);

}  // namespace tavrin
