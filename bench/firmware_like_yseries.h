#pragma once

#include "common/bytes.h"

namespace tavrin {

// A 2 MB Y-series image whose application has the size of a real one: 1.5 MB of
// firmware-like bytes with a board byte in them, packed to a stream of about 552 KiB.
struct FirmwareLikeYSeries {
  Bytes application;
  Bytes stream;
  Bytes image;
};

// Built once: the packing takes a second.
const FirmwareLikeYSeries& FirmwareLikeYSeriesImage();

}  // namespace tavrin
