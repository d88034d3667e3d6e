#pragma once

#include <span>

#include "identify/guoxin_parameter_block.h"

namespace tavrin {

// The receivers of the 6121 single-chip scheme, in the order they are tried; every
// row has both keys.
std::span<const GuoxinRow> Guoxin6121Table();

}  // namespace tavrin
