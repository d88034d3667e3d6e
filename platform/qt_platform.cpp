/*
 * Carries out the platform calls that need Qt widgets. The window pointer becomes null when the
 * window is destroyed, so it is tested before it is dereferenced.
 */
#include "platform/qt_platform.h"

#include <QString>

#include "platform/qt_open_dialog.h"
#include "platform/qt_theme.h"

namespace tavrin {
namespace {

constexpr int kSilverScheme = 3;

}  // namespace

bool QtPlatform::ShowOpenDialog(OpenDialogState& dialog) {
  return RunOpenFileDialog(window_, dialog);
}

bool QtPlatform::RegisterDropTarget() {
  if (window_.isNull()) return false;
  window_->setAcceptDrops(true);
  return true;
}

void QtPlatform::EnableThemedControls(int scheme) {
  // The silver scheme is the only one the program asks for.
  if (scheme == kSilverScheme) ApplySilverTheme();
}

void QtPlatform::SetWindowTitle(const Text& title) {
  // The base class gets the title even without a window.
  HeadlessPlatform::SetWindowTitle(title);
  if (!window_.isNull()) window_->setWindowTitle(QString::fromStdString(title));
}

}  // namespace tavrin
