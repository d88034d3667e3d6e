// For one image of every family branch: the whole of a drop, from the file to the filled
// model and any save of an unpacked application, beside the least any program would do
// with the same file in the same run. That least is reading the file and classifying it,
// or, for an image with a packed application, reading it and decoding the stream with
// liblzma alone. The ratio of the two is the figure; the table at the end gives it per
// family. For the packed images the drop is also timed with a save that writes nothing,
// since writing a file costs what it costs whatever the decoder does, and a Y-series image
// with an application of real size joins the samples, whose applications are mostly zeros.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "bare_decode.h"
#include "firmware_like_yseries.h"
#include "identify/scheme_classifier.h"
#include "platform/file_io.h"
#include "platform/headless_platform.h"
#include "support/family_names.h"
#include "support/family_samples.h"
#include "support/temp_dir.h"
#include "window/event_handlers.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

using testing::FamilyName;
using testing::FamilySample;

constexpr double kAimAgainstClassifying = 1.5;
constexpr double kAimAgainstBareDecode = 1.10;

bool IsPacked(const FamilySample& sample) {
  return !sample.packed_stream.empty();
}

double AimOf(const FamilySample& sample) {
  return IsPacked(sample) ? kAimAgainstBareDecode : kAimAgainstClassifying;
}

// Everything of the drop but the file it saves.
class NoSavePlatform : public HeadlessPlatform {
 public:
  bool WriteWholeFile(const Text&, const Bytes&) override { return true; }
};

// The saves of a drop land in a folder of their own, which is both the desktop and the
// current folder, so that the file each branch writes can be checked afterwards.
template <typename Platform>
void BM_Drop(benchmark::State& state, const FamilySample& sample, const Text& path) {
  const testing::TempDir saves;
  const testing::CurrentFolder inside(saves.path());
  Platform platform;
  platform.OverrideDesktopFolder(saves.path());
  AppContext context(CreateUnitModel(), platform);
  OnMainWindowCreated(context);
  for (auto _ : state) OnFilesDropped(context, path);

  const bool saving = IsPacked(sample) && std::is_same_v<Platform, HeadlessPlatform>;
  const std::set<std::string> saved = testing::EntryNames(saves.path());
  if (context.units.GetText(Unit::机型标签) != sample.scheme_text) {
    state.SkipWithError("the drop shows another scheme");
  } else if (context.unpacked_application != sample.application) {
    state.SkipWithError("the drop unpacks another application");
  } else if (saved.size() != (saving ? 1u : 0u)) {
    state.SkipWithError("the drop saves no file, or more than one");
  } else if (saving && ReadWholeFile(saves.path() + "/" + *saved.begin()) != sample.application) {
    state.SkipWithError("the drop saves another application");
  }
}

void BM_Floor(benchmark::State& state, const FamilySample& sample, const Text& path) {
  if (IsPacked(sample)) {
    Bytes application;
    for (auto _ : state) {
      const Bytes image = ReadWholeFile(path);
      benchmark::DoNotOptimize(image.data());
      application = BareDecode(sample.packed_stream, sample.application.size());
      benchmark::DoNotOptimize(application.data());
    }
    if (application != sample.application) state.SkipWithError("the stream decodes otherwise");
  } else {
    Text scheme_text;
    for (auto _ : state) {
      scheme_text = ClassifyFirmwareScheme(ReadWholeFile(path));
      benchmark::DoNotOptimize(scheme_text.data());
    }
    if (scheme_text != sample.scheme_text) state.SkipWithError("the file classifies otherwise");
  }
}

// The console output as usual, and the time per iteration of every benchmark kept: the
// median of the repetitions, or the one run when there is a single repetition.
class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  KeepingReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      Kept& kept = kept_[run.run_name.function_name];
      if (run.error_occurred) {
        kept.error = run.error_message;
        continue;
      }
      const double seconds =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        kept.median = seconds;
      } else if (run.run_type == Run::RT_Iteration) {
        kept.each.push_back(seconds);
      }
    }
  }

  // Seconds per iteration, or the reason there is none.
  struct Figure {
    std::optional<double> seconds;
    std::string why_not;
  };
  Figure FigureOf(const std::string& name) const {
    const auto found = kept_.find(name);
    if (found == kept_.end()) return {std::nullopt, "not run"};
    const Kept& kept = found->second;
    if (!kept.error.empty()) return {std::nullopt, kept.error};
    if (kept.median) return {kept.median, {}};
    if (kept.each.empty()) return {std::nullopt, "not run"};
    std::vector<double> each = kept.each;
    std::sort(each.begin(), each.end());
    return {each[each.size() / 2], {}};
  }

 private:
  struct Kept {
    std::optional<double> median;
    std::vector<double> each;
    std::string error;
  };
  std::map<std::string, Kept> kept_;
};

std::string DropName(const FamilySample& sample) {
  return "BM_Drop/" + sample.name;
}
std::string FloorName(const FamilySample& sample) {
  return "BM_Floor/" + sample.name;
}
std::string NoSaveName(const FamilySample& sample) {
  return "BM_DropNoSave/" + sample.name;
}

std::string Decimals(double value, const char* format) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Milliseconds(const KeepingReporter::Figure& figure) {
  return figure.seconds ? Decimals(*figure.seconds * 1e3, "%.3f") : "-";
}

std::string Ratio(const KeepingReporter::Figure& drop, const KeepingReporter::Figure& floor) {
  if (!drop.seconds || !floor.seconds || *floor.seconds <= 0) return "-";
  return Decimals(*drop.seconds / *floor.seconds, "%.2f");
}

// One line per sample; for a packed image also the drop whose save writes nothing.
void PrintRatios(const std::vector<FamilySample>& samples, const KeepingReporter& reporter) {
  std::printf("\n%-26s %-22s %-19s %9s %9s %6s %5s %12s %8s\n", "family", "image", "floor",
              "drop ms", "floor ms", "ratio", "aim", "no save ms", "ratio");
  for (const FamilySample& sample : samples) {
    const auto drop = reporter.FigureOf(DropName(sample));
    const auto floor = reporter.FigureOf(FloorName(sample));
    const auto no_save = IsPacked(sample) ? reporter.FigureOf(NoSaveName(sample))
                                          : KeepingReporter::Figure{std::nullopt, {}};
    if (drop.why_not == "not run" && floor.why_not == "not run") continue;  // filtered out
    std::string note;
    if (!drop.seconds || !floor.seconds) {
      note = "  " + (drop.seconds ? floor.why_not : drop.why_not);
    } else if (*drop.seconds > *floor.seconds * AimOf(sample)) {
      note = "  over the aim";
    }
    std::printf("%-26s %-22s %-19s %9s %9s %6s %5.2f %12s %8s%s\n", FamilyName(sample.family),
                sample.name.c_str(), IsPacked(sample) ? "read + bare decode" : "read + classify",
                Milliseconds(drop).c_str(), Milliseconds(floor).c_str(), Ratio(drop, floor).c_str(),
                AimOf(sample), Milliseconds(no_save).c_str(), Ratio(no_save, floor).c_str(),
                note.c_str());
  }
}

FamilySample FirmwareLikeYSeriesSample() {
  const FirmwareLikeYSeries& built = FirmwareLikeYSeriesImage();
  return {"YSeriesFirmwareLike", Family::HuayaYSeries, built.image, "华亚Y系列", {}, {},
          built.stream,          built.application};
}

}  // namespace
}  // namespace tavrin

int main(int argc, char** argv) {
  using namespace tavrin;
  if (testing::FamilySamples().empty()) {
    std::fprintf(stderr, "no family samples to measure\n");
    return 1;
  }
  std::vector<testing::FamilySample> samples = testing::FamilySamples();
  samples.push_back(FirmwareLikeYSeriesSample());

  // Written once: later reads come from the page cache, alike for both sides.
  const testing::TempDir images;
  std::vector<Text> paths;
  for (const testing::FamilySample& sample : samples) {
    paths.push_back(images.Write(sample.name + ".bin", sample.image));
  }
  std::vector<benchmark::internal::Benchmark*> registered;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const testing::FamilySample& sample = samples[i];
    const Text& path = paths[i];
    registered.push_back(benchmark::RegisterBenchmark(DropName(sample).c_str(),
                                                      BM_Drop<HeadlessPlatform>, sample, path));
    registered.push_back(
        benchmark::RegisterBenchmark(FloorName(sample).c_str(), BM_Floor, sample, path));
    if (IsPacked(sample)) {
      registered.push_back(benchmark::RegisterBenchmark(NoSaveName(sample).c_str(),
                                                        BM_Drop<NoSavePlatform>, sample, path));
    }
  }
  for (benchmark::internal::Benchmark* each : registered) each->Unit(benchmark::kMillisecond);

  // Many short repetitions that take turns at random, so that a machine that grows busier
  // for a while weighs on a drop and its floor alike; the medians make the ratio. Flags
  // given on the command line come later and win.
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char repetitions[] = "--benchmark_repetitions=15";
  char min_time[] = "--benchmark_min_time=0.2";
  char aggregates[] = "--benchmark_display_aggregates_only=true";
  std::vector<char*> arguments(argv, argv + argc);
  arguments.insert(arguments.begin() + 1, {interleave, repetitions, min_time, aggregates});
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

  KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(samples, reporter);
  benchmark::Shutdown();
  return 0;
}
