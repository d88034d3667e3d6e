#pragma once

#include "common/app_context.h"

namespace tavrin {

// Where a Huaya branch finds its parameter block, packed date and software field, and
// how it shows them. The block's numbers are stored least significant byte first.
struct HuayaBlockChoice {
  enum class SoftwareOrder { Stored, Reversed };
  enum class TimeBox { MovedOnly, Widened };

  long long block_start;    // platform byte; maker, hardware code, serial, version, model follow
  long long date_position;  // year (2 bytes), month, day as hex digits
  long long software_position;  // 2 bytes
  SoftwareOrder software_order;
  TimeBox time_box;
};

// The block display runs as nine steps; a branch that has work of its own inside the
// run calls it in two pieces, first..k and k+1..last. The piece that holds step 1
// first places 时间框 as the choice says.
inline constexpr int kHuayaFirstStep = 1;
inline constexpr int kHuayaLastStep = 9;
void ShowHuayaParameterBlock(AppContext& context, const HuayaBlockChoice& choice,
                             int first_step = kHuayaFirstStep, int last_step = kHuayaLastStep);

}  // namespace tavrin
