#pragma once

#include <string_view>

#include "identify/huaya_parameter_block.h"
#include "identify/statement_forms.h"

namespace tavrin {

enum class HuayaKnockoff { SingleDualCrystal, IronCase, Shangguangdian };  // 单双晶, 铁壳, 上广电

// What a knock-off file shows whatever the image holds, and where its block lies.
// A file without a maker never writes one; a maker with a code is written only when
// the Hex text of the maker byte equals it. No knock-off names a model.
struct HuayaKnockoffFile {
  std::string_view maker_code;
  Identification texts;
  HuayaBlockChoice block;
};

const HuayaKnockoffFile& HuayaKnockoffFiles(HuayaKnockoff knockoff);

}  // namespace tavrin
