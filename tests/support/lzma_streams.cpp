/*
 * Makes LZMA test streams with liblzma, generates content for them and lays them into firmware
 * images. Both packers start from the same options and hand an initialised encoder to one output
 * loop, which also frees it. They differ in who writes the 13-byte header: the encoder itself, or
 * the code here ahead of raw data. The image helpers then overwrite bytes in place at 1-based
 * positions.
 */
#include "support/lzma_streams.h"

#include <lzma.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace tavrin::testing {
namespace {

// Small dictionaries and a low preset keep the streams quick to make.
constexpr std::uint32_t kPreset = 1;
constexpr std::uint32_t kDictionary = std::uint32_t{1} << 20;

// Takes over an initialised encoder and ends it. LZMA_FINISH is passed from the first call because
// all input is present, so LZMA_OK only means that the output buffer ran full.
Bytes RunEncoder(lzma_stream& stream, const Bytes& content) {
  Bytes packed(content.size() + content.size() / 2 + 4096);
  stream.next_in = content.data();
  stream.avail_in = content.size();
  stream.next_out = packed.data();
  stream.avail_out = packed.size();
  while (lzma_code(&stream, LZMA_FINISH) == LZMA_OK) {
    // Counted before the resize, since avail_out still refers to the old size. The resize may move
    // the buffer, so next_out is rebuilt from this count.
    const std::size_t done = packed.size() - stream.avail_out;
    packed.resize(packed.size() * 2);
    stream.next_out = packed.data() + done;
    stream.avail_out = packed.size() - done;
  }
  packed.resize(stream.total_out);
  lzma_end(&stream);
  return packed;
}

lzma_options_lzma Options() {
  lzma_options_lzma options{};
  lzma_lzma_preset(&options, kPreset);
  options.dict_size = kDictionary;
  return options;
}

void PutLittleEndian(Bytes& out, std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

Bytes PackWithEndMarker(const Bytes& content) {
  lzma_options_lzma options = Options();
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_alone_encoder(&stream, &options) != LZMA_OK) return {};
  return RunEncoder(stream, content);
}

Bytes PackWithKnownSize(const Bytes& content) {
  lzma_options_lzma options = Options();
  options.ext_flags = 0;  // no end marker
  const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_raw_encoder(&stream, filters) != LZMA_OK) return {};
  Bytes packed;
  // The header's properties byte: the preset's lc 3, lp 0 and pb 2 give (2 * 5 + 0) * 9 + 3 = 93,
  // or 0x5D.
  packed.push_back(static_cast<std::uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc));
  PutLittleEndian(packed, options.dict_size, 4);
  PutLittleEndian(packed, content.size(), 8);
  const Bytes data = RunEncoder(stream, content);
  packed.insert(packed.end(), data.begin(), data.end());
  return packed;
}

Bytes FirmwareLikeBytes(std::size_t length, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::uint32_t> words(256);
  for (std::uint32_t& word : words) word = 0x24000000u | (random() & 0x03FFFFFFu);
  Bytes out;
  // The largest block below is the 64-byte table, so the loop ends at most 63 bytes over and never
  // reallocates.
  out.reserve(length + 64);
  while (out.size() < length) {
    // Values 3 to 7 fall to the default, so five draws in eight give vocabulary words, whose
    // repeats are what compresses.
    switch (random() % 8) {
      case 0: {  // a table counting up
        const std::uint32_t base = random();
        for (std::uint32_t i = 0; i < 16; ++i) PutLittleEndian(out, base + i * 4, 4);
        break;
      }
      case 1:  // noise
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(random()));
        break;
      case 2: {
        static constexpr char kText[] = "MENU\0SIGNAL\0CHANNEL\0";
        out.insert(out.end(), kText, kText + sizeof kText - 1);
        break;
      }
      default:  // instructions
        for (int i = 0; i < 6; ++i) PutLittleEndian(out, words[random() % words.size()], 4);
    }
  }
  out.resize(length);
  return out;
}

// The image isn't grown, so it must already hold the marker, the stream and the padding. A marker
// at 0x1001 puts the stream at position 0x1061, offset 0x1060.
Bytes WithPackedStream(Bytes image, long long marker, const Bytes& stream, std::size_t padding) {
  static constexpr char kMarker[] = "MainCode";
  const auto at = [&](long long position) { return image.begin() + (position - 1); };
  std::copy(kMarker, kMarker + 8, at(marker));
  std::copy(stream.begin(), stream.end(), at(marker + kStreamAfterMarker));
  const long long run = marker + kStreamAfterMarker + static_cast<long long>(stream.size());
  std::fill_n(at(run), padding, std::uint8_t{0xFF});
  return image;
}

Bytes WithPackedApplication(Bytes image, const Bytes& application) {
  return WithPackedStream(std::move(image), kApplicationMarker, PackWithKnownSize(application));
}

}  // namespace tavrin::testing
