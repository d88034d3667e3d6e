#include "common/bytes.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace tavrin {

Bytes MiddleBytes(const Bytes& source, long long start, long long count) {
  const long long length = BytesLength(source);
  if (start < 1) start = 1;
  if (count <= 0 || start > length) return {};
  // The count is the caller's and may be anything up to LLONG_MAX: compared with what is
  // left rather than added to the start.
  const long long taken = std::min(count, length - (start - 1));
  const auto first = source.begin() + (start - 1);
  return Bytes(first, first + taken);
}

long long BytesLength(const Bytes& source) {
  return static_cast<long long>(source.size());
}

long long FindBytesPosition(const Bytes& source, const Bytes& pattern, long long start) {
  if (start < 1) start = 1;
  const long long length = BytesLength(source);
  if (pattern.empty() || start > length) return -1;
  const std::size_t offset = static_cast<std::size_t>(start - 1);
  // Whole images are searched for a 58-byte run; glibc's memmem skips ahead with a
  // pair table and stays linear on any input, where a plain skip table can degrade
  // to a byte at a time.
#if defined(__GLIBC__)
  const void* hit =
      memmem(source.data() + offset, source.size() - offset, pattern.data(), pattern.size());
  if (hit == nullptr) return -1;
  return static_cast<long long>(static_cast<const std::uint8_t*>(hit) - source.data()) + 1;
#else
  const auto hit = std::search(source.begin() + static_cast<std::ptrdiff_t>(offset), source.end(),
                               std::boyer_moore_horspool_searcher(pattern.begin(), pattern.end()));
  if (hit == source.end()) return -1;
  return static_cast<long long>(hit - source.begin()) + 1;
#endif
}

Bytes BytesFromHex(const char* hex) {
  Bytes out;
  // High digit waiting for its partner, -1 between bytes.
  int pending = -1;
  for (const char* p = hex; *p != '\0'; ++p) {
    const char c = *p;
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    // The pending digit survives a skipped character, so "3 F" still gives 0x3F; an unpaired last
    // digit is dropped.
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
