// Any file may be dropped on the window: the identification, the unpacking of a packed
// application and its save must neither crash, nor hang, nor run out of memory on
// whatever bytes they get.
//
// Saves are real: the current folder and the desktop folder are two scratch folders
// made once per process, checked and emptied after every input. At exit the process prints how
// many inputs reached each family branch, one line per family:
//   tavrin-fuzz branch NAME COUNT
// and how many inputs unpacked a non-empty application:
//   tavrin-fuzz unpacked COUNT
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/sparse_image.h"
#include "identify/identify_firmware.h"
#include "platform/headless_platform.h"
#include "support/family_names.h"
#include "window/window_description.h"

namespace {

namespace fs = std::filesystem;

// libFuzzer calls in with no object of ours, so what lasts from input to input is here.
struct FuzzState {
  tavrin::HeadlessPlatform platform;
  fs::path start_folder;  // libFuzzer's own relative paths count from here
  fs::path scratch;
  fs::path current_folder;
  fs::path desktop_folder;
  // In keyword-chain order.
  std::vector<long long> branch_counts =
      std::vector<long long>(tavrin::FamilyKeywordChain().size());
  long long unpacked = 0;
  tavrin::fuzzing::ImagePool images;
};

FuzzState* state = nullptr;

// A save leaves one file, which holds the unpacked application: no half-written file,
// no other bytes. Anything else stops the run like a crash, with the input kept.
void CheckSaves(const tavrin::AppContext& context) {
  int files = 0;
  for (const fs::path& folder : {state->current_folder, state->desktop_folder}) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
      ++files;
      if (files > 1 ||
          state->platform.ReadWholeFile(entry.path().string()) != context.unpacked_application) {
        std::fprintf(stderr, "tavrin-fuzz: %s is not the unpacked application alone\n",
                     entry.path().c_str());
        std::abort();
      }
    }
  }
}

void EmptyFolder(const fs::path& folder) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry, ignored);
}

void ReportAndCleanUp() {
  const auto chain = tavrin::FamilyKeywordChain();
  for (std::size_t i = 0; i < chain.size(); ++i) {
    std::fprintf(stderr, "tavrin-fuzz branch %s %lld\n",
                 tavrin::testing::FamilyName(chain[i].family), state->branch_counts[i]);
  }
  std::fprintf(stderr, "tavrin-fuzz unpacked %lld\n", state->unpacked);
  std::error_code ignored;
  fs::remove_all(state->scratch, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  state = new FuzzState;
  const char* tmpdir = getenv("TMPDIR");
  std::string pattern =
      std::string(tmpdir != nullptr && *tmpdir != 0 ? tmpdir : "/tmp") + "/tavrin-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("tavrin-fuzz: no scratch folder");
    std::exit(1);
  }
  state->scratch = pattern;
  state->current_folder = state->scratch / "current";
  state->desktop_folder = state->scratch / "desktop";
  fs::create_directory(state->current_folder);
  fs::create_directory(state->desktop_folder);
  state->start_folder = fs::current_path();
  state->platform.OverrideDesktopFolder(state->desktop_folder.string());
  std::atexit(ReportAndCleanUp);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A fresh window for every input, so that a crash replays from its input alone.
  tavrin::AppContext context(tavrin::CreateUnitModel(), state->platform);
  if (!state->platform.SetCurrentFolder(state->current_folder.string())) {
    std::fprintf(stderr, "tavrin-fuzz: cannot enter %s\n", state->current_folder.c_str());
    std::abort();
  }
  context.loaded_file_data = tavrin::fuzzing::ImageFromFuzzInput(data, size, &state->images);
  tavrin::IdentifyFirmware(context);

  const std::optional<tavrin::Family> family =
      tavrin::SelectFamily(context.units.GetText(tavrin::Unit::机型标签));
  const auto chain = tavrin::FamilyKeywordChain();
  for (std::size_t i = 0; family && i < chain.size(); ++i) {
    if (chain[i].family == *family) ++state->branch_counts[i];
  }
  if (!context.unpacked_application.empty()) ++state->unpacked;
  CheckSaves(context);
  EmptyFolder(state->current_folder);
  EmptyFolder(state->desktop_folder);
  fs::current_path(state->start_folder);
  state->images.Give(std::move(context.loaded_file_data));
  return 0;
}
