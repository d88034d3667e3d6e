/*
 * Finds the scheme text by walking an ordered list of tests: the image must begin with the test's
 * signature and pass its gate, and then the first sub-test whose conditions all hold gives the
 * text. When no test yields one, the cannot-identify text is returned. A Gates object lives for
 * one call and keeps the letter run's position across the tests.
 */
#include "identify/scheme_classifier.h"

#include "identify/formatters.h"
#include "identify/identify_firmware.h"
#include "identify/scheme_signatures.h"

namespace tavrin {
namespace {

constexpr long long kTwoMegabytes = 2097152;
constexpr long long kLetterRunLimit = 100;

// Signature numbers count from 1, so number 1 is array index 0.
Bytes Signature(int number) {
  return BytesFromHex(Text(SchemeSignatures()[static_cast<std::size_t>(number - 1)]).c_str());
}

bool BeginsWith(const Bytes& image, int signature) {
  const Bytes start = Signature(signature);
  return MiddleBytes(image, 1, BytesLength(start)) == start;
}

bool Holds(const Bytes& image, const ByteCondition& condition) {
  const bool same = HexTextAt(image, condition.position, condition.count) == condition.code;
  return same == condition.equal;
}

bool Holds(const Bytes& image, const SchemeSubTest& sub_test) {
  // An empty condition list holds, which is how a last sub-test catches the remaining images.
  for (const ByteCondition& condition : sub_test.conditions) {
    if (!Holds(image, condition)) return false;
  }
  return true;
}

// The letter run is searched at most once per image, and only when a test needs it.
class Gates {
 public:
  explicit Gates(const Bytes& image) : image_(image) {}

  bool Pass(SchemeGate gate) {
    switch (gate) {
      case SchemeGate::None:
        return true;
      case SchemeGate::LengthIsTwoMegabytes:
        return BytesLength(image_) == kTwoMegabytes;
      // A run at exactly 100 passes neither this gate nor the next.
      case SchemeGate::LetterRunBefore100:
        return LetterRunPosition() < kLetterRunLimit;
      case SchemeGate::LetterRunAfter100:
        return LetterRunPosition() > kLetterRunLimit;
    }
    return false;
  }

 private:
  long long LetterRunPosition() {
    if (letter_run_ == kNotSearched) {
      letter_run_ = FindBytesPosition(image_, Signature(kLetterRunSignature));
    }
    return letter_run_;
  }

  const Bytes& image_;
  // Has to be a value that FindBytesPosition does not return, or the search would run again at
  // each call.
  static constexpr long long kNotSearched = -2;
  long long letter_run_ = kNotSearched;
};

}  // namespace

Text ClassifyFirmwareScheme(const Bytes& image) {
  Gates gates(image);
  for (const SchemeTest& test : SchemeTests()) {
    if (!BeginsWith(image, test.signature) || !gates.Pass(test.gate)) continue;
    for (const SchemeSubTest& sub_test : test.sub_tests) {
      if (Holds(image, sub_test)) return Text(sub_test.text);
    }
  }
  return Text(kCannotIdentify);
}

}  // namespace tavrin
