#include "identify/haier_branch.h"

namespace tavrin {

void RunHaierBranch(AppContext&) {}

}  // namespace tavrin
