#pragma once

#include <QFont>

#include "window/window_description.h"

namespace tavrin {

// The face of a unit: the named Windows face where it is installed, else a CJK face
// that Debian ships, so that Chinese renders on every machine. Sizes are in pixels,
// as the window's geometry is.
QFont QtFontFor(UnitFont font);

}  // namespace tavrin
