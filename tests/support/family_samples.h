#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/bytes.h"
#include "common/unit.h"
#include "identify/identify_firmware.h"

namespace tavrin::testing {

struct UnitText {
  Unit unit;
  std::string text;
};

// A field that a branch reads from the image: its 1-based position and byte count, and
// the unit that shows it (none for a key that only picks a row).
struct ImageField {
  long long position;
  long long length;
  std::optional<Unit> shown_in;
};

// An image made in code that reaches one family branch and, where the branch looks
// its receiver up in rows, hits one of them.
struct FamilySample {
  std::string name;  // fit for a file name or a test name, e.g. "Guoxin3001Large"
  Family family;     // the branch the image reaches
  Bytes image;
  std::string scheme_text;         // what 机型标签 shows
  std::vector<UnitText> expected;  // a few texts that show the row hit
  std::vector<ImageField> fields;  // every field the branch reads, in position order
  // For an image with a packed application: the stream as it stands in the image and
  // what it unpacks to; both empty otherwise.
  Bytes packed_stream;
  Bytes application;
};

// At least one sample per family branch, in keyword-chain order.
const std::vector<FamilySample>& FamilySamples();

// The sample of that name, or null.
const FamilySample* FindFamilySample(std::string_view name);

// The name write_samples gives the sample's file: its name and its family's extension.
std::string SampleFileName(const FamilySample& sample);

}  // namespace tavrin::testing
