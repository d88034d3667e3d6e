#pragma once

#include <cstddef>
#include <cstdint>

#include "common/bytes.h"

namespace tavrin::testing {

// The unknown-size form of an LZMA-alone stream, ended by an end marker.
Bytes PackWithEndMarker(const Bytes& content);
// The known-size form without an end marker, as the LZMA SDK's own coder writes it.
Bytes PackWithKnownSize(const Bytes& content);

// Bytes that compress the way a receiver application does: runs of instruction-like
// words from a small vocabulary, tables that count up, text and a little noise.
Bytes FirmwareLikeBytes(std::size_t length, std::uint32_t seed = 1);

inline constexpr long long kStreamAfterMarker = 96;

// `image` with "MainCode" at `marker`, the stream 96 bytes later and a run of
// `padding` bytes 0xFF right after it.
Bytes WithPackedStream(Bytes image, long long marker, const Bytes& stream,
                       std::size_t padding = 48);

// Where the Huaya test images keep their packed application: past the parameter block
// of the Y series and before the date of the dedicated files.
inline constexpr long long kApplicationMarker = 0x40001;

// `image` with `application` packed in the known-size form at kApplicationMarker.
Bytes WithPackedApplication(Bytes image, const Bytes& application);

}  // namespace tavrin::testing
