#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/bytes.h"

namespace tavrin::fuzzing {

inline constexpr std::uint8_t kSparseMark = 0xA5;
inline constexpr std::size_t kLargestSparseImage = 0x400000;

// Faulting in a fresh 2 MB allocation under AddressSanitizer costs more than identifying
// the image in it, so images of lengths seen lately are kept for reuse. Only a buffer
// whose room is exactly its length is kept: a read past the image end then still leaves
// the allocation, and AddressSanitizer sees it.
class ImagePool {
 public:
  // `length` bytes of unspecified content.
  Bytes Take(std::size_t length);
  void Give(Bytes image);

 private:
  static constexpr std::size_t kKept = 8;
  std::vector<Bytes> kept_;  // the most recently given last
};

// Firmware images are mostly one fill byte with a few blocks of meaning, so a fuzz
// input may describe an image instead of being one: a few bytes then reach the
// parameter blocks of a 2 MB image, and mutations change those blocks, not padding.
//
//   A5, image length (3 bytes, big-endian, at most kLargestSparseImage), fill byte,
//   then records: offset (3 bytes, big-endian, from 0), count (2 bytes), count bytes.
//
// Records past the image end are cut off, a short last record gives what is left.
// Any other input is the image itself.
Bytes ImageFromFuzzInput(const std::uint8_t* data, std::size_t size, ImagePool* pool = nullptr);

// The sparse form of `image`, which ImageFromFuzzInput turns back into it.
Bytes SparseForm(const Bytes& image);

}  // namespace tavrin::fuzzing
