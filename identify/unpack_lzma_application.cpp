#include "identify/unpack_lzma_application.h"

#include <lzma.h>

#include <algorithm>
#include <array>
#include <new>
#include <span>
#include <string_view>

namespace tavrin {
namespace {

constexpr std::string_view kMarker = "MainCode";
constexpr long long kStreamOffset = 96;
constexpr long long kEndRunLength = 48;
constexpr std::uint8_t kPadding = 0xFF;

// Properties byte, dictionary size (4 bytes), uncompressed size (8 bytes), little-endian.
constexpr std::size_t kHeaderSize = 13;
constexpr std::size_t kDictionaryField = 1;
constexpr std::size_t kSizeField = 5;
constexpr std::uint64_t kUnknownSize = UINT64_MAX;

constexpr std::size_t kOutputBound = kLargestUnpackedApplication;
// The decoder's own tables beside a dictionary of the output bound.
constexpr std::uint64_t kDecoderMemoryLimit = kOutputBound + (std::uint64_t{1} << 20);
constexpr std::size_t kFirstOutputSize = std::size_t{1} << 20;
// The flash of these receivers holds 1 to 2 MB and its application unpacks to a few MB,
// so a true declared size fits at once; a header that declares more gets no more than
// this before the stream shows it, since the buffer is cleared up front and a 16 KiB
// stream could otherwise make every identification clear 64 MiB.
constexpr std::size_t kLargestFirstOutputSize = std::size_t{8} << 20;

std::uint64_t LittleEndian(std::span<const std::uint8_t> bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = bytes.size(); i-- > 0;) value = (value << 8) | bytes[i];
  return value;
}

// The decoder never looks back further than it has written, and it writes no more
// than the output bound: a larger dictionary only costs memory. The declared size
// serves as the first guess of the output size, up to kLargestFirstOutputSize.
struct Header {
  std::array<std::uint8_t, kHeaderSize> bytes{};
  std::size_t length = 0;
  std::size_t first_output_size = kFirstOutputSize;
};

Header ClampedHeader(std::span<const std::uint8_t> input) {
  Header header;
  header.length = std::min(input.size(), kHeaderSize);
  std::copy_n(input.begin(), header.length, header.bytes.begin());
  const auto dictionary = std::span(header.bytes).subspan(kDictionaryField, 4);
  if (header.length >= kDictionaryField + 4 && LittleEndian(dictionary) > kOutputBound) {
    for (std::size_t i = 0; i < 4; ++i)
      dictionary[i] = static_cast<std::uint8_t>(kOutputBound >> (8 * i));
  }
  if (header.length == kHeaderSize) {
    const std::uint64_t size = LittleEndian(std::span(header.bytes).subspan(kSizeField, 8));
    if (size != kUnknownSize)
      header.first_output_size = std::min<std::uint64_t>(size, kLargestFirstOutputSize) + 1;
  }
  return header;
}

class AloneDecoder {
 public:
  explicit AloneDecoder(std::size_t first_output_size) : output_(first_output_size) {
    ready_ = lzma_alone_decoder(&stream_, kDecoderMemoryLimit) == LZMA_OK;
    stream_.next_out = output_.data();
    stream_.avail_out = output_.size();
  }
  ~AloneDecoder() { lzma_end(&stream_); }
  AloneDecoder(const AloneDecoder&) = delete;
  AloneDecoder& operator=(const AloneDecoder&) = delete;

  // Decodes the whole of `input` unless the stream ends or fails first.
  void Feed(std::span<const std::uint8_t> input) {
    stream_.next_in = input.data();
    stream_.avail_in = input.size();
    while (ready_ && stream_.avail_in > 0) Step(LZMA_RUN);
  }
  // Decodes what the input given so far still holds; a stream that wants more is cut short.
  void Finish() {
    while (ready_) Step(LZMA_FINISH);
  }
  bool OverBound() const { return stream_.total_out > kOutputBound; }
  // The application is kept until the next image: a buffer reserved for more than the
  // stream held is given back.
  Bytes TakeOutput() {
    output_.resize(stream_.total_out);
    if (output_.capacity() - output_.size() > kFirstOutputSize) output_.shrink_to_fit();
    return std::move(output_);
  }

 private:
  void Step(lzma_action action) {
    if (stream_.avail_out == 0 && !Grow()) {
      ready_ = false;
      return;
    }
    ready_ = lzma_code(&stream_, action) == LZMA_OK && !OverBound();
  }
  // One byte past the bound tells a stream that goes on from one that ends there.
  bool Grow() {
    if (output_.size() > kOutputBound) return false;
    const std::size_t size =
        output_.size() * 2 >= kOutputBound ? kOutputBound + 1 : output_.size() * 2;
    output_.resize(size);
    stream_.next_out = output_.data() + stream_.total_out;
    stream_.avail_out = size - stream_.total_out;
    return true;
  }

  lzma_stream stream_ = LZMA_STREAM_INIT;
  Bytes output_;
  bool ready_ = false;
};

Bytes Unpack(std::span<const std::uint8_t> input) {
  const Header header = ClampedHeader(input);
  AloneDecoder decoder(header.first_output_size);
  decoder.Feed(std::span(header.bytes).first(header.length));
  decoder.Feed(input.subspan(header.length));
  decoder.Finish();
  if (decoder.OverBound()) return {};
  return decoder.TakeOutput();
}

}  // namespace

PackedStreamCut CutPackedStream(const Bytes& image) {
  const Bytes marker(kMarker.begin(), kMarker.end());
  const long long start = FindBytesPosition(image, marker) + kStreamOffset;
  const long long end = FindBytesPosition(image, Bytes(kEndRunLength, kPadding), start);
  if (end <= start) return {start, 0, 0};
  const auto run_begin = image.begin() + (end - 1);
  const auto run_end =
      std::find_if(run_begin, image.end(), [](std::uint8_t b) { return b != kPadding; });
  return {start, end - start, run_end - run_begin};
}

// A stream whose own last bytes are 0xFF loses them to the cut; the run that ended the
// cut gives them back when the decoder asks for more than the cut holds.
Bytes UnpackLzmaApplication(const Bytes& image) {
  const PackedStreamCut cut = CutPackedStream(image);
  if (cut.length == 0) return {};
  const auto input = std::span(image).subspan(static_cast<std::size_t>(cut.start - 1),
                                              static_cast<std::size_t>(cut.length + cut.padding));
  try {
    return Unpack(input);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace tavrin
