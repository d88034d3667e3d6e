// The identification must answer at once on the largest images: these measure it on
// 2 MB images, among them the one that makes the classifier search the whole image.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "identify/identify_firmware.h"
#include "identify/scheme_classifier.h"
#include "platform/headless_platform.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

constexpr std::size_t kTwoMegabytes = 2097152;

Bytes ImageBeginningWith(const char* signature, std::uint8_t fill) {
  Bytes image(kTwoMegabytes, fill);
  const Bytes start = BytesFromHex(signature);
  std::copy(start.begin(), start.end(), image.begin());
  return image;
}

// A Huaya start with no letter run: the run is searched through every byte. The fill
// repeats the first 57 letters of the run, which defeats skipping on single bytes
// and on pairs alike.
Bytes WorstCaseImage() {
  Bytes image = ImageBeginningWith("3F 01 00 10", 0x00);
  for (std::size_t i = 4; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(0x41 + i % 57);
  return image;
}

// The same start over a fill of 'y', the letter a one-byte skip table skips least on.
Bytes SkipTableWorstCaseImage() { return ImageBeginningWith("3F 01 00 10", 'y'); }

Bytes HaierImage() {
  Bytes image = ImageBeginningWith("02 01 00 02 68 00 03", 0xFF);
  const Bytes block = BytesFromHex("01 12 02 01 01 00 01 2E 40 70 80 00 02 03");
  std::copy(block.begin(), block.end(), image.begin() + 0x1FF00);
  return image;
}

void BM_ClassifyWorstCase(benchmark::State& state) {
  const Bytes image = WorstCaseImage();
  for (auto _ : state) benchmark::DoNotOptimize(ClassifyFirmwareScheme(image));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kTwoMegabytes);
}
BENCHMARK(BM_ClassifyWorstCase);

void BM_ClassifyFillOfY(benchmark::State& state) {
  const Bytes image = SkipTableWorstCaseImage();
  for (auto _ : state) benchmark::DoNotOptimize(ClassifyFirmwareScheme(image));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kTwoMegabytes);
}
BENCHMARK(BM_ClassifyFillOfY);

void BM_ClassifyHaier(benchmark::State& state) {
  const Bytes image = HaierImage();
  for (auto _ : state) benchmark::DoNotOptimize(ClassifyFirmwareScheme(image));
}
BENCHMARK(BM_ClassifyHaier);

void BM_IdentifyFirmware(benchmark::State& state, Bytes image) {
  HeadlessPlatform platform;
  AppContext context(CreateUnitModel(), platform);
  context.loaded_file_data = std::move(image);
  for (auto _ : state) IdentifyFirmware(context);
}
BENCHMARK_CAPTURE(BM_IdentifyFirmware, WorstCase, WorstCaseImage());
BENCHMARK_CAPTURE(BM_IdentifyFirmware, Haier, HaierImage());

}  // namespace
}  // namespace tavrin
