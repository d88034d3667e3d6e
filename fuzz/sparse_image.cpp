/*
 * Converts between fuzz inputs and firmware images. For a sparse input, ImageFromFuzzInput paints
 * a buffer with the fill byte and copies the records over it in input order, so a later record
 * overwrites an earlier one. SparseForm goes the other way and writes a record for each run that
 * differs from the commonest byte. When a pool is passed, buffers handed to Give are reused
 * through Take.
 */
#include "fuzz/sparse_image.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tavrin::fuzzing {
namespace {

constexpr std::size_t kHeaderSize = 5;
constexpr std::size_t kRecordHeaderSize = 5;
constexpr std::size_t kLargestRecord = 0xFFFF;

std::size_t ReadBigEndian(const std::uint8_t* data, int count) {
  std::size_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | data[i];
  return value;
}

void AppendBigEndian(Bytes& out, std::size_t value, int count) {
  for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint8_t CommonestByte(const Bytes& image) {
  std::array<std::size_t, 256> counts{};
  for (std::uint8_t byte : image) ++counts[byte];
  return static_cast<std::uint8_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

Bytes FilledImage(std::size_t length, std::uint8_t fill, ImagePool* pool) {
  if (pool == nullptr) return Bytes(length, fill);
  Bytes image = pool->Take(length);
  std::fill(image.begin(), image.end(), fill);
  return image;
}

}  // namespace

Bytes ImagePool::Take(std::size_t length) {
  for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
    if (it->size() != length) continue;
    Bytes image = std::move(*it);
    // base() of a reverse iterator refers to the element after it, so the iterator is advanced
    // first to erase the one just moved from.
    kept_.erase(std::next(it).base());
    return image;
  }
  return Bytes(length);
}

void ImagePool::Give(Bytes image) {
  if (image.size() != image.capacity()) return;
  if (kept_.size() == kKept) kept_.erase(kept_.begin());
  kept_.push_back(std::move(image));
}

Bytes ImageFromFuzzInput(const std::uint8_t* data, std::size_t size, ImagePool* pool) {
  if (size < kHeaderSize || data[0] != kSparseMark) {
    Bytes image = pool != nullptr ? pool->Take(size) : Bytes(size);
    std::copy(data, data + size, image.begin());
    return image;
  }
  const std::size_t length = std::min(ReadBigEndian(data + 1, 3), kLargestSparseImage);
  Bytes image = FilledImage(length, data[4], pool);
  std::size_t at = kHeaderSize;
  // `at` never passes `size`, because count is capped to the bytes left, so the unsigned
  // subtraction cannot wrap.
  while (size - at >= kRecordHeaderSize) {
    const std::size_t offset = ReadBigEndian(data + at, 3);
    const std::size_t count =
        std::min(ReadBigEndian(data + at + 3, 2), size - at - kRecordHeaderSize);
    at += kRecordHeaderSize;
    if (offset < length) {
      // With length 0x200000, offset 0x1FFFFF and two bytes left, count is 2 but kept is 1: the
      // last image byte is written and the other dropped.
      const std::size_t kept = std::min(count, length - offset);
      std::copy(data + at, data + at + kept, image.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    at += count;
  }
  return image;
}

// The length field has three bytes and the reader caps it, so only images of at most
// kLargestSparseImage bytes come back whole.
Bytes SparseForm(const Bytes& image) {
  const std::uint8_t fill = image.empty() ? 0xFF : CommonestByte(image);
  Bytes out = {kSparseMark};
  AppendBigEndian(out, image.size(), 3);
  out.push_back(fill);
  std::size_t at = 0;
  while (at < image.size()) {
    if (image[at] == fill) {
      ++at;
      continue;
    }
    // A record runs on over gaps of fill shorter than a record header.
    std::size_t end = at + 1;
    std::size_t last = at;
    // Up to four fill bytes are bridged: other bytes at 10 and 15 share a record, at 10 and 16
    // they get two. The length bound keeps count within its two-byte field.
    while (end < image.size() && end - at < kLargestRecord && end - last <= kRecordHeaderSize) {
      if (image[end] != fill) last = end;
      ++end;
    }
    const std::size_t count = last + 1 - at;
    AppendBigEndian(out, at, 3);
    AppendBigEndian(out, count, 2);
    out.insert(out.end(), image.begin() + static_cast<std::ptrdiff_t>(at),
               image.begin() + static_cast<std::ptrdiff_t>(last + 1));
    at = last + 1;
  }
  return out;
}

}  // namespace tavrin::fuzzing
