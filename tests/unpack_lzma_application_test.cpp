#include "identify/unpack_lzma_application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/lzma_streams.h"
#include "support/test_images.h"

namespace tavrin {
namespace {

using testing::FirmwareLikeBytes;
using testing::MakeImage;
using testing::PackWithEndMarker;
using testing::PackWithKnownSize;
using testing::WithPackedStream;

// A stream starts at offset 0x1060 and needs 48 bytes of padding, so it may take up to 262144 -
// 4192 - 48 = 257904 bytes. Longer content works only because it packs below that.
constexpr long long kImageSize = 0x40000;
constexpr long long kMarker = 0x1001;
constexpr long long kStreamStart = kMarker + 96;

Bytes ImageWith(const Bytes& stream) {
  return WithPackedStream(Bytes(kImageSize, 0x00), kMarker, stream);
}

// Length of the shared beginning, which tells correctly decoded bytes from those made out of
// damaged data.
std::size_t CommonPrefix(const Bytes& a, const Bytes& b) {
  return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                                  a.begin());
}

struct CutCase {
  const char* name;
  Bytes image;
  PackedStreamCut expected;
};

void PrintTo(const CutCase& c, std::ostream* os) {
  *os << c.name;
}

// Spelled out byte by byte, so no string terminator gets into the image.
const Bytes kMainCode = {'M', 'a', 'i', 'n', 'C', 'o', 'd', 'e'};
Bytes Ff(std::size_t n) {
  return Bytes(n, 0xFF);
}

class CutPackedStreamTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutPackedStreamTest, FindsTheStreamBetweenMarkerAndRun) {
  const CutCase& c = GetParam();
  const PackedStreamCut cut = CutPackedStream(c.image);
  EXPECT_EQ(cut.start, c.expected.start);
  EXPECT_EQ(cut.length, c.expected.length);
  EXPECT_EQ(cut.padding, c.expected.padding);
}

// Positions are 1-based, and the stream starts 96 after the marker: 0x1001 + 96 = 0x1061, and a
// run at 0x9001 leaves 0x9001 - 0x1061 = 32672 bytes. A run needs 48 bytes to count, and its whole
// length is reported as padding. Without a marker the start is 95, as if the marker stood at -1.
// With no run, or a run right at the start, length and padding are both 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutPackedStreamTest,
    ::testing::Values(
        CutCase{"MarkerAt1001RunAt9001",
                MakeImage(0xA000, {{0x1001, kMainCode}, {0x9001, Ff(48)}}),
                {0x1061, 32672, 48}},
        CutCase{"RunOf47DoesNotEnd",
                MakeImage(0xA000, {{0x1001, kMainCode}, {0x2000, Ff(47)}, {0x3000, Ff(60)}}),
                {0x1061, 0x3000 - 0x1061, 60}},
        CutCase{"FfBeforeTheStartDoNotCount",
                MakeImage(0xA000, {{0x1001, kMainCode}, {0x1009, Ff(0x58)}, {0x5000, Ff(48)}}),
                {0x1061, 0x5000 - 0x1061, 48}},
        CutCase{"StreamBeginningWithTheRunIsEmpty",
                MakeImage(0xA000, {{0x1001, kMainCode}, {0x1061, Ff(48)}}),
                {0x1061, 0, 0}},
        CutCase{"FirstMarkerDecides",
                MakeImage(0xA000, {{0x1001, kMainCode}, {0x2001, kMainCode}, {0x9001, Ff(48)}}),
                {0x1061, 0x9001 - 0x1061, 48}},
        CutCase{"NoMarkerCutsFrom95", MakeImage(0xA000, {{0x200, Ff(48)}}), {95, 0x200 - 95, 48}},
        CutCase{"NoRunGivesNothing", MakeImage(0xA000, {{0x1001, kMainCode}}), {0x1061, 0, 0}},
        CutCase{"RunGoesToTheEnd",
                MakeImage(0x2000, {{0x1001, kMainCode}, {0x1F00, Ff(0x100)}}),
                {0x1061, 0x1F00 - 0x1061, 0x100}},
        CutCase{"ShortImage", MakeImage(90, {}), {95, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnpackLzmaApplication, BothFormsGiveTheContent) {
  const Bytes content = FirmwareLikeBytes(300000);
  EXPECT_EQ(UnpackLzmaApplication(ImageWith(PackWithEndMarker(content))), content);
  EXPECT_EQ(UnpackLzmaApplication(ImageWith(PackWithKnownSize(content))), content);
}

TEST(UnpackLzmaApplication, StreamWithoutMarkerIsCutFrom95) {
  const Bytes content = FirmwareLikeBytes(5000);
  const Bytes stream = PackWithKnownSize(content);
  Bytes image(0x8000, 0x00);
  // Position 95 is offset 94.
  std::copy(stream.begin(), stream.end(), image.begin() + 94);
  std::fill_n(image.begin() + 94 + static_cast<long>(stream.size()), 48, 0xFF);
  EXPECT_EQ(UnpackLzmaApplication(image), content);
}

// The last byte of a stream is the range coder's. For this content it is 0xFF and the
// decoder needs it; the cut leaves it to the padding run.
TEST(UnpackLzmaApplication, StreamEndingInFfUnpacksWhole) {
  // The seed matters: it gives a stream whose last byte is 0xFF. The assertion below stops the
  // test if a change to the generator or the encoder ends that.
  const Bytes content = FirmwareLikeBytes(600, 973);
  const Bytes stream = PackWithKnownSize(content);
  ASSERT_EQ(stream.back(), 0xFF);
  const Bytes image = ImageWith(stream);
  // With 48 bytes of padding behind it, that last byte makes a run of 49, so the cut comes out one
  // byte short.
  ASSERT_EQ(CutPackedStream(image).length, static_cast<long long>(stream.size()) - 1);
  EXPECT_EQ(UnpackLzmaApplication(image), content);
}

// What the decoder made of the damaged part before it gave up stays too, as in the
// output file the coder leaves: the content up to the fault, then a little more.
TEST(UnpackLzmaApplication, DamagedStreamsGiveWhatWasDecodedBefore) {
  const Bytes content = FirmwareLikeBytes(200000);
  for (const Bytes& stream : {PackWithKnownSize(content), PackWithEndMarker(content)}) {
    // The run that ends the cut stands in the middle of the stream: truncated.
    Bytes truncated = ImageWith(stream);
    // kStreamStart is 1-based, hence the - 1 before half the stream's length is added.
    std::fill_n(truncated.begin() + (kStreamStart - 1) + static_cast<long>(stream.size() / 2), 48,
                0xFF);
    const Bytes prefix = UnpackLzmaApplication(truncated);
    // Half of the packed bytes needn't stand for exactly half of the content, so the test asks for
    // only a third.
    EXPECT_GT(CommonPrefix(prefix, content), content.size() / 3);
    EXPECT_LT(prefix.size(), content.size());

    Bytes corrupt = stream;
    // XOR with a nonzero value changes every one of the 64 bytes, whatever they held.
    for (std::size_t i = corrupt.size() / 2; i < corrupt.size() / 2 + 64; ++i) corrupt[i] ^= 0x5A;
    const Bytes decoded = UnpackLzmaApplication(ImageWith(corrupt));
    EXPECT_GT(CommonPrefix(decoded, content), content.size() / 3);
    EXPECT_LT(decoded.size(), content.size());

    // lc + lp above 4 is no LZMA1 stream liblzma decodes.
    Bytes bad_properties = stream;
    // 0xE1 is 225, one more than the highest value the properties formula gives, (4 * 5 + 4) * 9 +
    // 8 = 224.
    bad_properties[0] = 0xE1;
    EXPECT_TRUE(UnpackLzmaApplication(ImageWith(bad_properties)).empty());
  }
}

TEST(UnpackLzmaApplication, HugeDeclaredDictionaryOrSizeIsNotAllocated) {
  const Bytes content = FirmwareLikeBytes(100000);
  Bytes stream = PackWithEndMarker(content);
  std::fill_n(stream.begin() + 1, 4, 0xFF);  // 4 GiB dictionary
  EXPECT_EQ(UnpackLzmaApplication(ImageWith(stream)), content);

  // A size just short of "unknown": the stream ends with its marker long before.
  std::fill_n(stream.begin() + 5, 8, 0xFF);
  // The lowest byte of the little-endian size; the field now reads 2^64 - 2.
  stream[5] = 0xFE;
  EXPECT_EQ(UnpackLzmaApplication(ImageWith(stream)), content);
}

// A declared size is reserved only up to a few MB before the stream shows it; a true one
// beyond that grows to the whole application.
TEST(UnpackLzmaApplication, TrueDeclaredSizePastTheFirstReservationUnpacksWhole) {
  Bytes content(std::size_t{9} << 20, 0x00);
  const Bytes tail = FirmwareLikeBytes(4096);
  std::copy(tail.begin(), tail.end(), content.end() - static_cast<long>(tail.size()));
  EXPECT_EQ(UnpackLzmaApplication(ImageWith(PackWithKnownSize(content))), content);
}

// The bound itself is still allowed. One byte more gives an empty result and not a shortened one,
// unlike the damaged streams above, which keep what was decoded.
TEST(UnpackLzmaApplication, OutputBeyondTheBoundCountsAsFailed) {
  const Bytes at_bound(kLargestUnpackedApplication, 0x00);
  Bytes beyond = at_bound;
  beyond.push_back(0x01);
  EXPECT_EQ(UnpackLzmaApplication(ImageWith(PackWithEndMarker(at_bound))).size(),
            kLargestUnpackedApplication);
  EXPECT_TRUE(UnpackLzmaApplication(ImageWith(PackWithEndMarker(beyond))).empty());
}

}  // namespace
}  // namespace tavrin
