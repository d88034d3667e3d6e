#pragma once

#include <string>

#include "common/bytes.h"
#include "support/test_images.h"
#include "support/unit_checks.h"

namespace tavrin::testing {

inline constexpr long long kGuoxinTwoMegabytes = 0x200000;
inline constexpr long long kGuoxinSmallHardware = 0x1FE03;
inline constexpr long long kGuoxinLargeHardware = 0x2FC03;
// The three-byte field of both layouts.
inline constexpr long long kGuoxinThreeBytes = 0x1FEF9;

enum class GuoxinScheme { Guoxin3001, Guoxin6121, Nec };

inline const char* GuoxinSchemeText(GuoxinScheme scheme) {
  switch (scheme) {
    case GuoxinScheme::Guoxin3001:
      return "国芯 3001+1108组合";
    case GuoxinScheme::Guoxin6121:
      return "国芯 6121单芯片";
    case GuoxinScheme::Nec:
      return "NEC D61216+1108组合";
  }
  return "";
}

// `length` zero bytes that the classifier gives the scheme's text.
inline Bytes GuoxinSchemeImage(GuoxinScheme scheme, long long length) {
  switch (scheme) {
    case GuoxinScheme::Guoxin3001:
      return MakeImage(length, {{1, BytesFromHex("10 00 00 80")}});
    case GuoxinScheme::Guoxin6121:
      return MakeImage(length, {{1, BytesFromHex("10 00 00 80")}, {0x92, BytesFromHex("C0")}});
    case GuoxinScheme::Nec:
      return MakeImage(length, {{1, BytesFromHex("4E 45 43")}});
  }
  return {};
}

// Writes the bytes given in hex at a 1-based position; what falls past the end is cut off.
inline void Put(Bytes& image, long long position, const std::string& hex) {
  image = Patched(std::move(image), {{position, BytesFromHex(hex.c_str())}});
}

}  // namespace tavrin::testing
