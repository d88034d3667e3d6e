/*
 * Passes file and folder requests to the free functions of the same names and answers window
 * requests with fixed results. The tavrin:: prefix is needed: without it a call would find the
 * member itself and recurse.
 */
#include "platform/headless_platform.h"

#include "platform/file_io.h"
#include "platform/special_folders.h"

namespace tavrin {

void HeadlessPlatform::OverrideDesktopFolder(Text folder) {
  // Adds the separator once: "/a" becomes "/a/", while "/a/" and the empty text stay as they are.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  desktop_folder_ = std::move(folder);
}

bool HeadlessPlatform::ShowOpenDialog(OpenDialogState&) {
  return false;
}

Text HeadlessPlatform::DesktopFolder() {
  // Tests whether an override was set, not whether it is empty.
  return desktop_folder_ ? *desktop_folder_ : tavrin::DesktopFolder();
}

Text HeadlessPlatform::TempFolder() {
  return tavrin::TempFolder();
}

bool HeadlessPlatform::CreateFolder(const Text& path) {
  return tavrin::CreateFolder(path);
}

bool HeadlessPlatform::SetCurrentFolder(const Text& path) {
  return tavrin::SetCurrentFolder(path);
}

Bytes HeadlessPlatform::ReadWholeFile(const Text& path) {
  return tavrin::ReadWholeFile(path);
}

bool HeadlessPlatform::WriteWholeFile(const Text& path, const Bytes& data) {
  return tavrin::WriteWholeFile(path, data);
}

bool HeadlessPlatform::RegisterDropTarget() {
  return false;
}

void HeadlessPlatform::EnableThemedControls(int) {}

void HeadlessPlatform::SetWindowTitle(const Text& title) {
  window_title_ = title;
}

}  // namespace tavrin
