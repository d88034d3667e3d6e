#include "common/bytes.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace tavrin {

Bytes MiddleBytes(const Bytes& source, long long start, long long count) {
  const long long length = BytesLength(source);
  if (start < 1) start = 1;
  if (count <= 0 || start > length) return {};
  const long long end = std::min(length, start - 1 + count);
  return Bytes(source.begin() + (start - 1), source.begin() + end);
}

long long BytesLength(const Bytes& source) {
  return static_cast<long long>(source.size());
}

long long FindBytesPosition(const Bytes& source, const Bytes& pattern, long long start) {
  if (start < 1) start = 1;
  const long long length = BytesLength(source);
  if (pattern.empty() || start > length) return -1;
  // Whole images are searched for long patterns; a skipping searcher keeps that at
  // memory-scan speed even when the pattern never occurs.
  const auto first = source.begin() + (start - 1);
  const auto hit = std::search(first, source.end(),
                               std::boyer_moore_horspool_searcher(pattern.begin(), pattern.end()));
  if (hit == source.end()) return -1;
  return static_cast<long long>(hit - source.begin()) + 1;
}

Bytes BytesFromHex(const char* hex) {
  Bytes out;
  int pending = -1;
  for (const char* p = hex; *p != '\0'; ++p) {
    const char c = *p;
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) continue;
    if (pending < 0) {
      pending = digit;
    } else {
      out.push_back(static_cast<std::uint8_t>(pending * 16 + digit));
      pending = -1;
    }
  }
  return out;
}

}  // namespace tavrin
