/*
 * Builds patched images and runs window code on a recording platform, so that tests can check both
 * the unit texts and the requests made to the platform.
 */
#include "support/test_images.h"

#include <algorithm>

#include "identify/identify_firmware.h"
#include "window/event_handlers.h"
#include "window/window_description.h"

namespace tavrin::testing {

Bytes Patched(Bytes image, const std::vector<Patch>& patches) {
  const long long length = BytesLength(image);
  for (const Patch& patch : patches) {
    for (std::size_t i = 0; i < patch.bytes.size(); ++i) {
      // Position 1 is offset 0. The range is checked per byte, so a patch that crosses the end
      // still writes the part that fits.
      const long long at = patch.position - 1 + static_cast<long long>(i);
      if (at >= 0 && at < length) image[static_cast<std::size_t>(at)] = patch.bytes[i];
    }
  }
  return image;
}

Bytes MakeImage(long long length, std::initializer_list<Patch> patches, std::uint8_t fill) {
  return Patched(Bytes(static_cast<std::size_t>(length), fill), patches);
}

bool FakePlatform::ShowOpenDialog(OpenDialogState& dialog) {
  // Recorded before the answer is filled in, so the copy shows the dialog as the handler set it
  // up.
  dialogs_shown.push_back(dialog);
  if (!dialog_answer) return false;
  dialog.file_name = *dialog_answer;
  return true;
}

bool FakePlatform::CreateFolder(const Text& path) {
  folders_created.push_back(path);
  // Folders are really created through the base class, while SetCurrentFolder below only records
  // the path and reports success.
  return HeadlessPlatform::CreateFolder(path);
}

bool FakePlatform::SetCurrentFolder(const Text& path) {
  current_folders.push_back(path);
  return true;
}

bool FakePlatform::RegisterDropTarget() {
  ++drop_registrations;
  return true;
}

void FakePlatform::EnableThemedControls(int scheme) {
  themes.push_back(scheme);
}

// The platform is declared before the context, so it already exists when the context is built on
// it.
CreatedWindow::CreatedWindow() : context(CreateUnitModel(), platform) {
  OnMainWindowCreated(context);
}

void CreatedWindow::Identify(Bytes image) {
  context.loaded_file_data = std::move(image);
  IdentifyFirmware(context);
}

}  // namespace tavrin::testing
