#pragma once

#include <cstddef>

#include "common/bytes.h"

namespace tavrin {

// Larger applications are no receiver firmware; a stream that unpacks past this is
// treated as a failed unpacking, so that a crafted image cannot fill memory or disk.
inline constexpr std::size_t kLargestUnpackedApplication = std::size_t{64} << 20;

// Where the packed stream stands in an image: it begins 96 bytes after the first
// "MainCode" and ends before the first run of 48 bytes 0xFF from its start on.
struct PackedStreamCut {
  long long start;    // 1-based position of the stream's first byte
  long long length;   // 0 when no run follows or the run begins at the start
  long long padding;  // the 0xFF bytes from the end of the stream on, as far as they go
};
PackedStreamCut CutPackedStream(const Bytes& image);

// The LZMA-alone stream cut out of the image, unpacked. A damaged or truncated stream
// gives the bytes decoded before the fault; a stream that unpacks past
// kLargestUnpackedApplication gives the empty buffer.
Bytes UnpackLzmaApplication(const Bytes& image);

}  // namespace tavrin
