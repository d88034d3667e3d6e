#include "platform/qt_drop.h"

#include <QByteArray>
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

// The path as the file system holds it. QUrl keeps bytes that are not UTF-8
// percent-encoded, where toLocalFile() would turn them into U+FFFD and name no file.
Text PathBytes(const QUrl& url) {
  return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

}  // namespace

std::optional<Text> DroppedFilesText(const QMimeData* mime) {
  if (mime == nullptr || !mime->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = mime->urls();
  if (urls.isEmpty()) return std::nullopt;
  Text text;
  for (const QUrl& url : urls) {
    if (!IsLocalFile(url)) return std::nullopt;
    const Text path = PathBytes(url);
    if (path.empty()) return std::nullopt;
    text += path;
    if (urls.size() > 1) text += "\r\n";
  }
  return text;
}

}  // namespace tavrin
