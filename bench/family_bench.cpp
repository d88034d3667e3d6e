// For one image of every family branch: the whole of a drop, from the file to the filled
// model and any save of an unpacked application, beside the least any program would do
// with the same file in the same run. That least is reading the file and classifying it,
// or, for an image with a packed application, reading it and decoding the stream with
// liblzma alone. The ratio of the two is the figure; the table at the end gives it per
// family.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bare_decode.h"
#include "identify/scheme_classifier.h"
#include "platform/file_io.h"
#include "platform/headless_platform.h"
#include "support/family_samples.h"
#include "support/temp_dir.h"
#include "window/event_handlers.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

using testing::FamilySample;

constexpr double kAimAgainstClassifying = 1.5;
constexpr double kAimAgainstBareDecode = 1.10;
constexpr double kMinimumSeconds = 0.5;
constexpr int kRepetitions = 5;

bool IsPacked(const FamilySample& sample) {
  return !sample.packed_stream.empty();
}

double AimOf(const FamilySample& sample) {
  return IsPacked(sample) ? kAimAgainstBareDecode : kAimAgainstClassifying;
}

const char* FamilyName(Family family) {
  switch (family) {
    case Family::Haier:
      return "Haier";
    case Family::Guoxin3001:
      return "Guoxin 3001";
    case Family::Guoxin6121:
      return "Guoxin 6121";
    case Family::HuayaGenuine:
      return "Huaya genuine";
    case Family::HuayaDedicated:
      return "Huaya dedicated";
    case Family::HuayaYSeries:
      return "Huaya Y-series";
    case Family::HuayaSingleDualCrystal:
      return "Huaya single/dual crystal";
    case Family::HuayaIronCase:
      return "Huaya iron case";
    case Family::HuayaShangguangdian:
      return "Huaya Shangguangdian";
    case Family::Avl1118SingleMode:
      return "AVL1118 single";
    case Family::Avl1118DualMode:
      return "AVL1118 dual";
    case Family::Ali:
      return "ALi";
  }
  return "?";
}

// The saves of a drop land in a folder of their own, which is both the desktop and the
// current folder, so that the file each branch writes can be checked afterwards.
void BM_Drop(benchmark::State& state, const FamilySample& sample, const Text& path) {
  const testing::TempDir saves;
  const testing::CurrentFolder inside(saves.path());
  HeadlessPlatform platform;
  platform.OverrideDesktopFolder(saves.path());
  AppContext context(CreateUnitModel(), platform);
  OnMainWindowCreated(context);
  for (auto _ : state) OnFilesDropped(context, path);

  const std::set<std::string> saved = testing::EntryNames(saves.path());
  if (context.units.GetText(Unit::机型标签) != sample.scheme_text) {
    state.SkipWithError("the drop shows another scheme");
  } else if (context.unpacked_application != sample.application) {
    state.SkipWithError("the drop unpacks another application");
  } else if (saved.size() != (IsPacked(sample) ? 1u : 0u)) {
    state.SkipWithError("the drop saves no file, or more than one");
  } else if (IsPacked(sample) &&
             ReadWholeFile(saves.path() + "/" + *saved.begin()) != sample.application) {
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

std::string Milliseconds(const KeepingReporter::Figure& figure) {
  if (!figure.seconds) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", *figure.seconds * 1e3);
  return text;
}

void PrintRatios(const std::vector<FamilySample>& samples, const KeepingReporter& reporter) {
  std::printf("\n%-26s %-28s %-20s %10s %10s %7s %6s\n", "family", "image", "floor", "drop ms",
              "floor ms", "ratio", "aim");
  for (const FamilySample& sample : samples) {
    const auto drop = reporter.FigureOf(DropName(sample));
    const auto floor = reporter.FigureOf(FloorName(sample));
    const char* floor_kind = IsPacked(sample) ? "read + bare decode" : "read + classify";
    std::string ratio = "-";
    std::string verdict;
    if (drop.seconds && floor.seconds && *floor.seconds > 0) {
      const double value = *drop.seconds / *floor.seconds;
      char text[16];
      std::snprintf(text, sizeof text, "%.2f", value);
      ratio = text;
      verdict = value <= AimOf(sample) ? "" : "  over the aim";
    } else {
      verdict = "  " + (drop.seconds ? floor.why_not : drop.why_not);
    }
    std::printf("%-26s %-28s %-20s %10s %10s %7s %6.2f%s\n", FamilyName(sample.family),
                sample.name.c_str(), floor_kind, Milliseconds(drop).c_str(),
                Milliseconds(floor).c_str(), ratio.c_str(), AimOf(sample), verdict.c_str());
  }
}

}  // namespace
}  // namespace tavrin

int main(int argc, char** argv) {
  using namespace tavrin;
  const std::vector<testing::FamilySample>& samples = testing::FamilySamples();
  if (samples.empty()) {
    std::fprintf(stderr, "no family samples to measure\n");
    return 1;
  }

  // Written once: later reads come from the page cache, alike for both sides.
  const testing::TempDir images;
  std::vector<Text> paths;
  for (const testing::FamilySample& sample : samples) {
    paths.push_back(images.Write(sample.name + ".bin", sample.image));
  }
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const testing::FamilySample& sample = samples[i];
    const Text& path = paths[i];
    for (auto* registered : {
             benchmark::RegisterBenchmark(DropName(sample).c_str(), BM_Drop, sample, path),
             benchmark::RegisterBenchmark(FloorName(sample).c_str(), BM_Floor, sample, path),
         }) {
      registered->Unit(benchmark::kMillisecond)
          ->MinTime(kMinimumSeconds)
          ->Repetitions(kRepetitions)
          ->DisplayAggregatesOnly();
    }
  }

  // The repetitions of a drop and of its floor take turns, so that a machine that grows
  // busier halfway weighs on both; a flag given on the command line still wins.
  std::vector<char*> arguments(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleave);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

  KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(samples, reporter);
  benchmark::Shutdown();
  return 0;
}
