#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/headless_platform.h"

namespace tavrin {

// The platform of the real window: files and folders as without a screen, and the
// open-file dialog, drops, themed look and title on the window it is attached to.
class QtPlatform : public HeadlessPlatform {
 public:
  // The window that owns the dialog, takes the drops and bears the title.
  void AttachWindow(QWidget* window) { window_ = window; }

  bool ShowOpenDialog(OpenDialogState& dialog) override;
  bool RegisterDropTarget() override;
  void EnableThemedControls(int scheme) override;
  void SetWindowTitle(const Text& title) override;

 private:
  QPointer<QWidget> window_;
};

}  // namespace tavrin
