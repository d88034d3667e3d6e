#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "identify/statement_forms.h"

namespace tavrin {

// A receiver that the image of a genuine Huaya receiver, or of a close copy, was built
// for. The fingerprint is one or two tests on the image, the second made only when the
// first holds; a row without one holds on its hardware code alone.
struct HuayaGenuineRow {
  std::span<const RowKey> fingerprint;
  Identification writes;
  // What an image of 2,097,152 bytes or more shows instead, for the one row whose copies
  // differ by flash size; the byte count decides, not the size verdict.
  std::optional<Identification> two_megabyte_writes;
};

// The rows of one hardware code (four digits, most significant byte first). The default,
// where there is one, is written before the rows are tried and stands when none holds.
struct HuayaGenuineCode {
  std::string_view hardware_code;
  std::optional<Identification> default_writes;
  std::span<const HuayaGenuineRow> rows;
};

// The hardware codes in the order they are compared.
std::span<const HuayaGenuineCode> HuayaGenuineTable();

}  // namespace tavrin
