#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tavrin {

// One condition on the image: the Hex text of `count` bytes at `position` equals
// (or, with `equal` false, differs from) `code`. Past the end of the image the
// text is short or empty and equals no code.
struct ByteCondition {
  long long position;
  long long count;
  std::string_view code;
  bool equal;
};

// A sub-test: every condition holds (an empty list holds always).
struct SchemeSubTest {
  std::span<const ByteCondition> conditions;
  std::string_view text;
};

// What besides the start signature a test requires.
enum class SchemeGate {
  None,
  LengthIsTwoMegabytes,  // exactly 2,097,152 bytes
  LetterRunBefore100,    // letter run before position 100, or absent
  LetterRunAfter100,     // letter run after position 100
};

// A test decides once its signature and gate hold: the first sub-test that holds
// gives the text, and the last sub-test of every list has no conditions.
struct SchemeTest {
  int signature;  // 1-based number in the signature table
  SchemeGate gate;
  std::span<const SchemeSubTest> sub_tests;
};

// The start signatures 1 to 13, then the 58-byte letter run.
std::span<const std::string_view> SchemeSignatures();
inline constexpr int kLetterRunSignature = 14;

// The tests, in the order they are tried.
std::span<const SchemeTest> SchemeTests();

}  // namespace tavrin
