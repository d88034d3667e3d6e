#include "platform/special_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavrin {
namespace {

Text WithSeparator(const QString& folder) {
  if (folder.isEmpty()) return {};
  QString text = QDir::cleanPath(folder);
  // cleanPath leaves a slash only on a root, which must not get a second one.
  if (!text.endsWith('/')) text += '/';
  return text.toStdString();
}

}  // namespace

Text DesktopFolder() {
  // Qt names $HOME/Desktop even where no such folder was ever made (new accounts,
  // servers, root); a save there would fail where the current folder would do.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
  return WithSeparator(folder);
}

Text TempFolder() {
  return WithSeparator(QDir::tempPath());
}

}  // namespace tavrin
