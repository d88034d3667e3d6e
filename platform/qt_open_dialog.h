#pragma once

#include <QStringList>
#include <string_view>

#include "common/platform_services.h"

class QWidget;

namespace tavrin {

// A filter in the list form "name|pattern|name|pattern" as Qt's name filters
// ("name (pattern)"), in the same order. "*.*" becomes "*": it means every file,
// also one without an extension.
QStringList QtNameFilters(std::string_view filter);

// The modal open-file dialog for one existing file, drawn by Qt itself so that it is
// the same everywhere. Patterns match without regard to case. True when a file is
// confirmed; its full path then stands in `dialog.file_name`.
bool RunOpenFileDialog(QWidget* parent, OpenDialogState& dialog);

}  // namespace tavrin
