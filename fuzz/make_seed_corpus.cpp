// Writes the seed corpus of identify_fuzz into a folder: every family sample in its
// sparse form, so that the fuzzer starts inside every branch, and a few hostile inputs.
// Inputs too slow to be mutated, such as a decompression bomb, go to a second folder,
// to be run once each. Fails when a sample's sparse form does not come back as the same
// image or does not reach its branch, since the fuzzer would then start outside it.
//   make_seed_corpus SEED_FOLDER SLOW_FOLDER
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fuzz/sparse_image.h"
#include "identify/unpack_lzma_application.h"
#include "platform/file_io.h"
#include "platform/headless_platform.h"
#include "support/family_names.h"
#include "support/family_samples.h"
#include "support/lzma_streams.h"
#include "window/window_description.h"

namespace {

using tavrin::Bytes;
using tavrin::testing::FamilySample;

// Saves nothing: the seeds are only identified to see which branch they reach.
class NoSavePlatform : public tavrin::HeadlessPlatform {
 public:
  bool WriteWholeFile(const tavrin::Text&, const tavrin::Bytes&) override { return true; }
};

std::optional<tavrin::Family> ReachedFamily(const Bytes& image) {
  NoSavePlatform platform;
  tavrin::AppContext context(tavrin::CreateUnitModel(), platform);
  context.loaded_file_data = image;
  tavrin::IdentifyFirmware(context);
  return tavrin::SelectFamily(context.units.GetText(tavrin::Unit::机型标签));
}

Bytes FromSeed(const Bytes& seed) {
  return tavrin::fuzzing::ImageFromFuzzInput(seed.data(), seed.size());
}

// The sample with its packed stream replaced by `stream`, from the same place on.
Bytes WithStream(const FamilySample& sample, const Bytes& stream) {
  const long long at = tavrin::FindBytesPosition(sample.image, sample.packed_stream);
  return tavrin::testing::WithPackedStream(sample.image, at - tavrin::testing::kStreamAfterMarker,
                                           stream);
}

// A stream that asks for a 4 GiB dictionary.
Bytes HugeDictionaryStream() {
  Bytes stream = tavrin::testing::PackWithKnownSize(tavrin::testing::FirmwareLikeBytes(0x4000));
  std::fill_n(stream.begin() + 1, 4, 0xFF);
  return stream;
}

// A stream that unpacks past the bound, with a 4 GiB dictionary and a declared size of
// nearly 2^64. Each run of it takes a good part of a second.
Bytes BombStream() {
  Bytes stream =
      tavrin::testing::PackWithEndMarker(Bytes(tavrin::kLargestUnpackedApplication + 4096, 0x00));
  std::fill_n(stream.begin() + 1, 4, 0xFF);
  std::fill_n(stream.begin() + 5, 8, 0xFF);
  stream[5] = 0xFE;
  return stream;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_seed_corpus SEED_FOLDER SLOW_FOLDER\n");
    return 2;
  }
  const std::filesystem::path seed_folder = argv[1];
  const std::filesystem::path slow_folder = argv[2];
  std::error_code error;
  std::filesystem::create_directories(seed_folder, error);
  std::filesystem::create_directories(slow_folder, error);
  const auto& samples = tavrin::testing::FamilySamples();
  if (samples.empty()) {
    std::fprintf(stderr, "make_seed_corpus: there are no family samples\n");
    return 1;
  }

  bool ok = true;
  const auto write_into = [&](const std::filesystem::path& folder, const std::string& name,
                              const Bytes& seed) {
    if (!tavrin::WriteWholeFile((folder / name).string(), seed)) {
      std::fprintf(stderr, "make_seed_corpus: cannot write %s\n", (folder / name).c_str());
      ok = false;
    }
  };
  const auto write = [&](const std::string& name, const Bytes& seed) {
    write_into(seed_folder, name, seed);
  };
  std::set<tavrin::Family> unpacking_families;
  bool bomb_written = false;
  for (const FamilySample& sample : samples) {
    const Bytes seed = tavrin::fuzzing::SparseForm(sample.image);
    if (FromSeed(seed) != sample.image) {
      std::fprintf(stderr, "make_seed_corpus: %s does not come back from its sparse form\n",
                   sample.name.c_str());
      ok = false;
    } else if (ReachedFamily(sample.image) != sample.family) {
      std::fprintf(stderr, "make_seed_corpus: %s does not reach %s\n", sample.name.c_str(),
                   tavrin::testing::FamilyName(sample.family));
      ok = false;
    }
    write(sample.name, seed);
    if (sample.packed_stream.empty() || !unpacking_families.insert(sample.family).second) continue;
    write(sample.name + "-dictionary",
          tavrin::fuzzing::SparseForm(WithStream(sample, HugeDictionaryStream())));
    if (!bomb_written) {
      write_into(slow_folder, sample.name + "-bomb",
                 tavrin::fuzzing::SparseForm(WithStream(sample, BombStream())));
      bomb_written = true;
    }
  }

  write("empty", {});
  write("sparse-mark-only", {tavrin::fuzzing::kSparseMark});
  // The largest image the sparse form makes, all fill.
  write("largest-blank", {tavrin::fuzzing::kSparseMark, 0xFF, 0xFF, 0xFF, 0xFF});
  // A record that claims more bytes than the input holds, at the last byte of 2 MB.
  write("short-record", {tavrin::fuzzing::kSparseMark, 0x20, 0x00, 0x00, 0xFF, 0x1F, 0xFF, 0xFF,
                         0xFF, 0xFF, 0x3F, 0x01});
  return ok ? 0 : 1;
}
