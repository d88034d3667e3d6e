#pragma once

#include <cstdint>
#include <vector>

namespace tavrin {

// A counted sequence of bytes: a whole image, a slice of it, a search pattern.
// Empty is a valid value and means "no data".
using Bytes = std::vector<std::uint8_t>;

// Positions count from 1. A start below 1 counts as 1, a negative count as 0,
// and a slice running past the end is shortened or empty, never an error.
Bytes MiddleBytes(const Bytes& source, long long start, long long count);

long long BytesLength(const Bytes& source);

// First 1-based position at or after `start` where `pattern` occurs, -1 when absent.
// An empty pattern is never found.
long long FindBytesPosition(const Bytes& source, const Bytes& pattern, long long start = 1);

// Bytes from a literal such as "02 01 00" or "020100" (blanks ignored).
Bytes BytesFromHex(const char* hex);

}  // namespace tavrin
