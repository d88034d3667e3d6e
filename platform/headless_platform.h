#pragma once

#include <optional>

#include "common/platform_services.h"

namespace tavrin {

// The platform without a screen: real files and folders, a dialog that is always
// cancelled, and nothing to draw. Tools and tests build on it.
class HeadlessPlatform : public PlatformServices {
 public:
  // Takes the place of the user's desktop folder (a separator is added when missing).
  void OverrideDesktopFolder(Text folder);
  const Text& window_title() const { return window_title_; }

  bool ShowOpenDialog(OpenDialogState& dialog) override;
  Text DesktopFolder() override;
  Text TempFolder() override;
  bool CreateFolder(const Text& path) override;
  bool SetCurrentFolder(const Text& path) override;
  Bytes ReadWholeFile(const Text& path) override;
  bool WriteWholeFile(const Text& path, const Bytes& data) override;
  bool RegisterDropTarget() override;
  void EnableThemedControls(int scheme) override;
  void SetWindowTitle(const Text& title) override;

 private:
  std::optional<Text> desktop_folder_;
  Text window_title_;
};

}  // namespace tavrin
