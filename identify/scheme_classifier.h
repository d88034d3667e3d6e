#pragma once

#include "common/bytes.h"
#include "common/text.h"

namespace tavrin {

// The decoder scheme an image was built for, from the signature it begins with and
// single bytes at fixed positions: one of the scheme texts, the empty text, or the
// cannot-identify text.
Text ClassifyFirmwareScheme(const Bytes& image);

}  // namespace tavrin
