#pragma once

#include <cstddef>

#include "common/bytes.h"

namespace tavrin {

// liblzma alone, with nothing of ours around it: an output buffer of the known size and
// one decoder run to the end. What the unpacking of a packed application is measured
// against.
Bytes BareDecode(const Bytes& stream, std::size_t size);

}  // namespace tavrin
