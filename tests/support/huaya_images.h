#pragma once

#include <algorithm>
#include <vector>

#include "common/bytes.h"
#include "support/test_images.h"

namespace tavrin::testing {

// The schemes of the Huaya branches, each reached by the classifier's own bytes.
enum class HuayaScheme { Genuine, SingleDualCrystal, IronCase, Shangguangdian };

inline constexpr long long kHuayaBlock = 0x3FE81;

// A zero-filled image of `length` bytes that classifies to the scheme, with the patches
// over it (they must stay clear of the first four bytes and 0x18, 0x5A and 0xF00D).
inline Bytes HuayaImage(HuayaScheme scheme, long long length,
                        const std::vector<Patch>& patches = {}) {
  std::vector<Patch> start = {{1, BytesFromHex("3F 01 00 10")}};
  switch (scheme) {
    case HuayaScheme::Genuine:
      start.push_back({0x18, {0x33}});
      break;
    case HuayaScheme::SingleDualCrystal:
      start.push_back({0x18, {0x39}});
      break;
    case HuayaScheme::IronCase:
      start.push_back({0x18, {0x57}});
      start.push_back({0xF00D, {0xA0}});
      break;
    case HuayaScheme::Shangguangdian:
      start.push_back({0x18, {0x33}});
      start.push_back({0x5A, {0x03}});
      break;
  }
  return Patched(Patched(MakeImage(length, {}), patches), start);
}

}  // namespace tavrin::testing
