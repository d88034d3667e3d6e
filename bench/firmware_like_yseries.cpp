/*
 * Builds the application first, packs it, places the stream in a mostly zero image, and keeps the
 * result for later calls.
 */
#include "firmware_like_yseries.h"

#include <algorithm>
#include <cstddef>

#include "support/lzma_streams.h"

namespace tavrin {
namespace {

constexpr std::size_t kApplicationSize = 1536 * 1024;

FirmwareLikeYSeries Build() {
  FirmwareLikeYSeries built;
  built.application = testing::FirmwareLikeBytes(kApplicationSize);
  // Set before packing, so the stream carries it; position 0x493D counted from 1 is index 0x493C.
  built.application[0x493D - 1] = 0xF6;
  built.stream = testing::PackWithKnownSize(built.application);
  Bytes blank(0x200000, 0x00);
  const Bytes start = BytesFromHex("3F 01 00 10");
  std::copy(start.begin(), start.end(), blank.begin());
  blank[0x18 - 1] = 0x5F;
  built.image =
      testing::WithPackedStream(std::move(blank), testing::kApplicationMarker, built.stream);
  return built;
}

}  // namespace

const FirmwareLikeYSeries& FirmwareLikeYSeriesImage() {
  static const FirmwareLikeYSeries built = Build();
  return built;
}

}  // namespace tavrin
