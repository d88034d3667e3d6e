#pragma once

#include <ostream>

#include "common/app_context.h"
#include "platform/qt_main_window.h"
#include "platform/qt_platform.h"

namespace tavrin {

// The running program: the platform, the buffers and unit model, and the window made
// from its description, with the window's events bound to their handlers. Created,
// it has run OnMainWindowCreated; destroyed, it has released every buffer.
class Program {
 public:
  Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Centred on the screen, as at every start.
  void Show();

  MainWindow& window() { return window_; }
  AppContext& context() { return context_; }
  QtPlatform& platform() { return platform_; }

 private:
  QtPlatform platform_;
  AppContext context_;
  MainWindow window_;
};

// For a system that cannot convert GBK: says so on `err` and in a modal box, and gives
// the program's exit status. Shown before any window, since every text of an image
// would come out empty.
int ReportMissingGbkConversion(std::ostream& err);

}  // namespace tavrin
