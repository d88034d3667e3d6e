#pragma once

#include "common/app_context.h"

namespace tavrin {

// The branch for Huaya HTV903+1108 files made for one receiver maker. The maker is
// the inner keyword of the scheme text, read back from 机型标签.
void RunHuayaDedicatedBranch(AppContext& context);

}  // namespace tavrin
