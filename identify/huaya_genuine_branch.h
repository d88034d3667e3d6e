#pragma once

#include <string_view>

#include "common/app_context.h"

namespace tavrin {

// The branch for images of genuine Huaya HTV903 receivers and their close copies.
void RunHuayaGenuineBranch(AppContext& context);

// The identification fields for a hardware code (four hex digits, most significant byte
// first): the code's default, then the first of its rows whose fingerprint the image
// holds. A text that is no code of the table writes nothing.
void ShowHuayaGenuineIdentification(AppContext& context, std::string_view hardware_code);

}  // namespace tavrin
