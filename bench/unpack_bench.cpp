// The Y-series identification unpacks a 1.5 MB application on every drop: these set
// it beside a bare liblzma decode of the same stream, and measure what a stream that
// unpacks past the bound costs.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "bare_decode.h"
#include "firmware_like_yseries.h"
#include "identify/identify_firmware.h"
#include "identify/unpack_lzma_application.h"
#include "platform/headless_platform.h"
#include "support/lzma_streams.h"
#include "support/temp_dir.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

const FirmwareLikeYSeries& Fixture() {
  return FirmwareLikeYSeriesImage();
}

// Everything but the file: the save is measured on its own.
class NoSavePlatform : public HeadlessPlatform {
 public:
  bool WriteWholeFile(const Text&, const Bytes&) override { return true; }
};

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Both in the same loop, so that they see the same machine; the ratio is the figure.
void BM_YSeriesIdentificationAgainstBareDecode(benchmark::State& state) {
  const FirmwareLikeYSeries& f = Fixture();
  NoSavePlatform platform;
  AppContext context(CreateUnitModel(), platform);
  context.loaded_file_data = f.image;
  double identify = 0;
  double bare = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    IdentifyFirmware(context);
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(BareDecode(f.stream, f.application.size()));
    const auto t2 = std::chrono::steady_clock::now();
    identify += Seconds(t1 - t0);
    bare += Seconds(t2 - t1);
  }
  if (context.unpacked_application != f.application) state.SkipWithError("wrong application");
  const double n = static_cast<double>(state.iterations());
  state.counters["identify_ms"] = identify / n * 1e3;
  state.counters["bare_decode_ms"] = bare / n * 1e3;
  state.counters["ratio"] = identify / bare;
  state.counters["stream_KiB"] = static_cast<double>(f.stream.size()) / 1024;
}
BENCHMARK(BM_YSeriesIdentificationAgainstBareDecode)->Unit(benchmark::kMillisecond);

void BM_YSeriesIdentificationWithSave(benchmark::State& state) {
  testing::TempDir desktop;
  HeadlessPlatform platform;
  platform.OverrideDesktopFolder(desktop.path());
  AppContext context(CreateUnitModel(), platform);
  context.loaded_file_data = Fixture().image;
  for (auto _ : state) IdentifyFirmware(context);
}
BENCHMARK(BM_YSeriesIdentificationWithSave)->Unit(benchmark::kMillisecond);

void BM_SaveUnpackedApplication(benchmark::State& state) {
  testing::TempDir desktop;
  const Text path = desktop.path() + "/华亚解压APP.bin";
  for (auto _ : state) benchmark::DoNotOptimize(WriteWholeFile(path, Fixture().application));
}
BENCHMARK(BM_SaveUnpackedApplication)->Unit(benchmark::kMillisecond);

long long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::stoll(line.substr(line.find(':') + 1));
  }
  return -1;
}

// The peak is taken in a child process, whose high-water mark is reset first, so that
// the other measurements do not count.
long long PeakMebibytesOfUnpacking(const Bytes& image) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const long long before = StatusKilobytes("VmRSS:");
    benchmark::DoNotOptimize(UnpackLzmaApplication(image));
    const long long peak = (StatusKilobytes("VmHWM:") - before) / 1024;
    (void)!::write(pipe_ends[1], &peak, sizeof peak);
    ::_exit(0);
  }
  long long peak = -1;
  ::close(pipe_ends[1]);
  (void)!::read(pipe_ends[0], &peak, sizeof peak);
  ::close(pipe_ends[0]);
  ::waitpid(child, nullptr, 0);
  return peak;
}

// The worst a crafted image can ask: a 4 GiB dictionary and output without end.
Bytes BeyondTheBoundImage() {
  Bytes stream = testing::PackWithEndMarker(Bytes(kLargestUnpackedApplication + 4096, 0x00));
  std::fill_n(stream.begin() + 1, 4, 0xFF);
  return testing::WithPackedStream(Bytes(0x200000, 0x00), testing::kApplicationMarker, stream);
}

void BM_UnpackPastTheBound(benchmark::State& state) {
  static const Bytes image = BeyondTheBoundImage();
  for (auto _ : state) benchmark::DoNotOptimize(UnpackLzmaApplication(image));
  state.counters["peak_MiB"] = static_cast<double>(PeakMebibytesOfUnpacking(image));
}
BENCHMARK(BM_UnpackPastTheBound)->Unit(benchmark::kMillisecond)->Iterations(3);

// A 16 KiB stream whose header declares 256 MiB, beside the same stream declaring its
// true size, in the same loop: what the lie costs each identification.
Bytes WithDeclaredSize(Bytes stream, std::uint64_t size) {
  for (int i = 0; i < 8; ++i) stream[5 + i] = static_cast<std::uint8_t>(size >> (8 * i));
  return testing::WithPackedStream(Bytes(0x200000, 0x00), testing::kApplicationMarker, stream);
}

void BM_UnpackDeclaredSizeFarPastTheStream(benchmark::State& state) {
  const Bytes application = testing::FirmwareLikeBytes(44 * 1024);
  const Bytes stream = testing::PackWithKnownSize(application);
  const Bytes declared = WithDeclaredSize(stream, std::uint64_t{256} << 20);
  const Bytes honest = WithDeclaredSize(stream, application.size());
  double lie = 0;
  double truth = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(UnpackLzmaApplication(declared));
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(UnpackLzmaApplication(honest));
    const auto t2 = std::chrono::steady_clock::now();
    lie += Seconds(t1 - t0);
    truth += Seconds(t2 - t1);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["declared_ms"] = lie / n * 1e3;
  state.counters["true_size_ms"] = truth / n * 1e3;
  state.counters["stream_KiB"] = static_cast<double>(stream.size()) / 1024;
}
BENCHMARK(BM_UnpackDeclaredSizeFarPastTheStream)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin
