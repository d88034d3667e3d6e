#pragma once

#include <span>
#include <string_view>

#include "identify/statement_forms.h"
#include "identify/unpack_and_probe.h"

namespace tavrin {

// How a maker's dedicated file is shown, each in its own order of writes.
enum class HuayaDedicatedSteps {
  TextsOnly,          // the eight texts, nothing else
  MakerFirst,         // maker, operator, block, then the other seven texts
  UnpackedAndProbed,  // operator, block with a widened date box, maker, unpacking
  TextsFirst,         // the eight texts, operator, block
};

struct HuayaDedicatedFile {
  std::string_view keyword;  // inner keyword of the scheme text
  HuayaDedicatedSteps steps;
  Identification texts;  // the chip texts of a probed file come from its probes
};

// In the order the inner keywords are tried; the first the scheme text holds wins.
std::span<const HuayaDedicatedFile> HuayaDedicatedFiles();

// The board variants of the probed maker's files, first match wins.
std::span<const ApplicationProbe> HuayaZhuoyiProbes();

}  // namespace tavrin
