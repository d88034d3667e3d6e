#pragma once

#include <span>

#include "identify/guoxin_parameter_block.h"

namespace tavrin {

// The receivers of the 3001 schemes, one chain for each layout of the parameter block,
// rows in the order they are tried.
struct Guoxin3001Chains {
  std::span<const GuoxinRow> first_chain;   // images shorter than 2 MB
  std::span<const GuoxinRow> second_chain;  // images of 2 MB or more
};

Guoxin3001Chains Guoxin3001Table();

}  // namespace tavrin
