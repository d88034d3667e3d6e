#include "app/program.h"

#include <QMessageBox>
#include <QString>

#include "window/event_handlers.h"
#include "window/window_description.h"

namespace tavrin {

Program::Program()
    : context_(CreateUnitModel(), platform_),
      window_(context_.units,
              MainWindowEvents{
                  [this] { OnOpenFileClicked(context_); },
                  [this](const Text& dropped) { OnFilesDropped(context_, dropped); },
              }) {
  // Attached first, so the creation handler runs with the window already in place.
  platform_.AttachWindow(&window_);
  OnMainWindowCreated(context_);
}

int ReportMissingGbkConversion(std::ostream& err) {
  err << "tavrin: " << kGbkUnavailableMessage << '\n';
  err.flush();
  const QString text =
      QString::fromUtf8("本系统无法进行 GBK 编码转换，程序不能识别任何固件文件，现在退出。\n\n") +
      QString::fromUtf8(kGbkUnavailableMessage.data(),
                        static_cast<qsizetype>(kGbkUnavailableMessage.size())) +
      '.';
  QMessageBox::critical(nullptr, QString::fromUtf8("错误"), text);
  return 1;
}

void Program::Show() {
  window_.CentreOnScreen();
  window_.show();
}

}  // namespace tavrin
