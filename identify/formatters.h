#pragma once

#include "common/bytes.h"
#include "common/text.h"

namespace tavrin {

// Upper-case hex, two digits a byte, CR LF after every 16th byte.
Text BytesToHexText(const Bytes& bytes);

// Hex text of the `count` bytes at 1-based `position`, shortened or empty past the end.
Text HexTextAt(const Bytes& source, long long position, long long count);

// The exact decimal value of a hex text, any length. Full-width digits and letters
// count as their ASCII forms; any other byte counts its code minus 48, so such input
// gives a number but not a hex value. The empty text gives "0".
Text HexTextToDecimalText(const Text& hex);

// A two-byte day number (Modified Julian Date, most significant byte first) as eight
// digits: year, month, day.
Text DateCodeToText(const Bytes& bytes);

}  // namespace tavrin
