#include "support/family_samples.h"

namespace tavrin::testing {

const std::vector<FamilySample>& FamilySamples() {
  static const std::vector<FamilySample> samples;
  return samples;
}

}  // namespace tavrin::testing
