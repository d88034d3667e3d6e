/*
 * Turns Qt's folder paths into texts that a file name can be appended to directly.
 */
#include "platform/special_folders.h"

#include <QDir>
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
  return WithSeparator(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

Text TempFolder() {
  return WithSeparator(QDir::tempPath());
}

}  // namespace tavrin
