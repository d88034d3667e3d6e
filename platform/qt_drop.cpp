#include "platform/qt_drop.h"

#include <QList>
#include <QMimeData>
#include <QString>
#include <QUrl>

namespace tavrin {
namespace {

// A file address naming another host is a network share, not a file of this machine.
bool IsLocalFile(const QUrl& url) {
  if (!url.isLocalFile()) return false;
  const QString host = url.host();
  return host.isEmpty() || host == "localhost";
}

}  // namespace

std::optional<Text> DroppedFilesText(const QMimeData* mime) {
  if (mime == nullptr || !mime->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = mime->urls();
  if (urls.isEmpty()) return std::nullopt;
  QString text;
  for (const QUrl& url : urls) {
    const QString path = url.toLocalFile();
    if (!IsLocalFile(url) || path.isEmpty()) return std::nullopt;
    text += path;
    if (urls.size() > 1) text += "\r\n";
  }
  return text.toStdString();
}

}  // namespace tavrin
