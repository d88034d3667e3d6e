#pragma once

#include "common/app_context.h"

namespace tavrin {

// The branches for three kinds of knock-off Huaya HTV903 images.
void RunHuayaSingleDualCrystalBranch(AppContext& context);  // 单双晶
void RunHuayaIronCaseBranch(AppContext& context);           // 铁壳
void RunHuayaShangguangdianBranch(AppContext& context);     // 上广电

}  // namespace tavrin
