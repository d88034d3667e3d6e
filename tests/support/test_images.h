#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "common/app_context.h"
#include "common/bytes.h"
#include "platform/headless_platform.h"

namespace tavrin::testing {

// Bytes placed at a 1-based position of a built image.
struct Patch {
  long long position;
  Bytes bytes;
};

// An image of `length` bytes of `fill`, with the patches written over it in order.
// Patches past the end are cut off.
Bytes MakeImage(long long length, std::initializer_list<Patch> patches, std::uint8_t fill = 0x00);
// The image with the patches written over it in order, cut off at its end.
Bytes Patched(Bytes image, const std::vector<Patch>& patches);

// A platform that answers the dialog as told and records what the handlers asked.
class FakePlatform : public HeadlessPlatform {
 public:
  // The path the next dialog confirms; nullopt cancels it.
  std::optional<Text> dialog_answer;
  std::vector<OpenDialogState> dialogs_shown;
  std::vector<Text> folders_created;
  std::vector<Text> current_folders;
  int drop_registrations = 0;
  std::vector<int> themes;

  bool ShowOpenDialog(OpenDialogState& dialog) override;
  bool CreateFolder(const Text& path) override;
  bool SetCurrentFolder(const Text& path) override;
  bool RegisterDropTarget() override;
  void EnableThemedControls(int scheme) override;
};

// A window as created, with OnMainWindowCreated run on it.
struct CreatedWindow {
  CreatedWindow();
  FakePlatform platform;
  AppContext context;
  UnitModel& units() { return context.units; }
  // Puts the image in place and identifies it, as an intake handler would.
  void Identify(Bytes image);
};

}  // namespace tavrin::testing
