#pragma once

#include <span>

#include "identify/unpack_and_probe.h"

namespace tavrin {

// The boards of the Y series, told by one byte of the unpacked application; first
// match wins, and the last row only counts when none of the others matched.
std::span<const ApplicationProbe> HuayaYSeriesBoards();

}  // namespace tavrin
