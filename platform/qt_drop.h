#pragma once

#include <optional>

#include "common/text.h"

class QMimeData;

namespace tavrin {

// What a drop hands to the files-dropped handler: one full path, or every path
// followed by CR LF when several files were dropped. Nothing when the drop carries
// anything but local files (text, remote addresses, no data at all). A path is the
// file system's bytes, which need not be UTF-8.
std::optional<Text> DroppedFilesText(const QMimeData* mime);

}  // namespace tavrin
