#pragma once

#include "common/text.h"

namespace tavrin {

// The user's desktop (XDG user dirs honoured) and the temporary folder, each ending
// in the folder separator, or empty when they cannot be determined. A desktop that
// does not exist or is no folder (a link to a folder is one) gives the empty text.
Text DesktopFolder();
Text TempFolder();

}  // namespace tavrin
