#pragma once

#include <string>
#include <string_view>

#include "common/bytes.h"

namespace tavrin {

// Texts are UTF-8 in memory. Image bytes become text only through GbkToText.
using Text = std::string;

// 1-based position of the first occurrence of `keyword` in `text` that starts on a
// character boundary, -1 when absent. Case matters; an empty keyword is never found.
long long FindTextPosition(std::string_view text, std::string_view keyword);

// GBK (code page 936) bytes as text. A byte sequence that is no GBK character shows
// as U+FFFD; decoding never fails.
Text GbkToText(const Bytes& gbk);

// A file name's bytes as text to show: a run of non-ASCII bytes that is valid UTF-8
// stays as it is, any other run is decoded as GBK (names unpacked from archives made
// on Windows). ASCII, the separators among it, is kept.
Text FileNameToText(std::string_view name);

// Whether this system can convert between GBK and UTF-8 at all. Without it every
// conversion above gives the empty text, so the program checks it once at start.
bool GbkConversionAvailable();
inline constexpr std::string_view kGbkUnavailableMessage =
    "GBK conversion is unavailable: iconv cannot convert between GBK and UTF-8, so no image "
    "can be identified";

// Text as GBK bytes, for the rules that are defined on those bytes. A character
// with no GBK form becomes '?'.
Bytes TextToGbk(std::string_view text);

}  // namespace tavrin
