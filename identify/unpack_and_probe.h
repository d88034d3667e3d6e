#pragma once

#include <cstdint>
#include <span>

#include "common/app_context.h"
#include "identify/statement_forms.h"

namespace tavrin {

// A board variant told by one byte of the unpacked application.
struct ApplicationProbe {
  long long position;  // 1-based, in the unpacked application
  std::uint8_t byte;
  Identification writes;
};

// Unpacks the application of the loaded image into `context.unpacked_application`,
// saves it to `output_path` and, only when it was saved, lets the first probe whose
// byte the application holds write its fields.
void UnpackAndProbe(AppContext& context, const Text& output_path,
                    std::span<const ApplicationProbe> probes);

}  // namespace tavrin
