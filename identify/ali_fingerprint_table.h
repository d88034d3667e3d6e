#pragma once

#include <span>

#include "identify/statement_forms.h"

namespace tavrin {

// The rows that recognise ALi receivers. The two chains are chosen by the size
// verdict; the separate row, keyed on block fields, is tried on 2 MB images only,
// after their chain, and its texts replace those of a row that matched.
struct AliFingerprintTable {
  std::span<const IdentificationRowSpec> one_megabyte;
  std::span<const IdentificationRowSpec> two_megabyte;
  IdentificationRowSpec separate;
};

const AliFingerprintTable& AliFingerprints();

}  // namespace tavrin
