#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/app_context.h"
#include "common/bytes.h"
#include "common/unit_model.h"

namespace tavrin {

// The small steps out of which every family branch is written. Each reads its bytes
// from the source at the moment it runs; positions are 1-based and a slice past the
// end of the source is shortened or empty.

// box := Hex text of the `count` bytes at `position`.
void ShowHexField(UnitModel& units, Unit box, const Bytes& source, long long position,
                  long long count);
// box := the day number at `position` (count bytes, 2 in practice) as eight digits.
void ShowDateField(UnitModel& units, Unit box, const Bytes& source, long long position,
                   long long count);
// box := Hex texts of the single bytes, highest position first.
void ShowReversedHexField(UnitModel& units, Unit box, const Bytes& source, long long position,
                          long long count);
// box := the slice's bytes up to the first zero byte, as GBK text.
void ShowTextField(UnitModel& units, Unit box, const Bytes& source, long long position,
                   long long count);

// The texts behind the forms above, for keys and dates built from them.
Text ReversedHexText(const Bytes& source, long long position, long long count);
Text SliceText(const Bytes& source, long long position, long long count);
// The slice's bytes up to the first zero byte, undecoded: text keys are compared on
// these, so a byte that is no GBK character still counts as itself.
Bytes SliceTextBytes(const Bytes& source, long long position, long long count);
// True when those bytes are exactly the GBK bytes of `code`.
bool SliceTextEquals(const Bytes& source, long long position, long long count,
                     std::string_view code);

struct TextSlice {
  long long position;
  long long count;
};

// 时间框 := year 年 month 月 day 日, the pieces as Hex text from a date position:
// 2 bytes of year, then a byte of month and a byte of day.
void ShowPackedDate(UnitModel& units, const Bytes& source, long long date_position);
// The same with the pieces taken as the text of three slices.
void ShowPackedDate(UnitModel& units, const Bytes& source, TextSlice year, TextSlice month,
                    TextSlice day);

struct CodeText {
  std::string_view code;
  std::string_view text;
};

// label := the text of the first pair whose code equals the Hex text of the bytes;
// when none does, the label is not written.
void HexCodeToText(UnitModel& units, Unit label, const Bytes& source, long long position,
                   long long count, std::span<const CodeText> pairs);

// box := value; then the label gets the map's text for the box's text, when it is a key.
void DerivedLabel(UnitModel& units, Unit box, std::string_view value, Unit label,
                  std::span<const CodeText> map);

// True when the slice at `position` has exactly the constant bytes.
bool FingerprintTest(const Bytes& source, long long position, const Bytes& constant);

// One test of an identification row.
enum class KeyKind {
  Hex,                     // Hex text of `count` bytes equals `code`
  ReversedHex,             // reversed Hex text of `count` bytes equals `code`
  Text,                    // text of the slice up to its first zero byte equals `code`
  Fingerprint,             // the image holds the bytes written in hex in `code`
  ApplicationFingerprint,  // the unpacked application holds them
};

struct RowKey {
  KeyKind kind;
  long long position;
  long long count;  // unused by the fingerprints: the constant's length counts
  std::string_view code;
};

// What a row writes; an empty text leaves the field empty, no maker or no model
// leaves 生产厂家标签 or 机器型号标签 unwritten.
struct Identification {
  std::optional<std::string_view> maker;  // 生产厂家标签
  std::string_view decoder;               // 视频解码框
  std::string_view decoder_maker;         // 视频解码标签
  std::string_view demodulator;           // 信号解调框
  std::string_view demodulator_maker;     // 信号解调标签
  std::string_view tuner;                 // 高频头框
  std::string_view crystals;              // 晶振数量框
  std::string_view panel;                 // 面板芯数框
  std::optional<std::string_view> model;  // 机器型号标签
};

struct IdentificationRowSpec {
  std::span<const RowKey> keys;
  Identification writes;
};

// Writes the identification fields in their fixed order, with no test.
void FixedIdentification(UnitModel& units, const Identification& writes);

// Runs the keys left to right, stopping at the first that fails; true when all hold.
bool RowKeysHold(const AppContext& context, std::span<const RowKey> keys);

// RowKeysHold, and the fields written when it is true.
bool IdentificationRow(AppContext& context, const IdentificationRowSpec& row);

// Tries the rows in order; the first that holds writes its fields and ends the chain.
// Returns whether a row held.
bool IdentificationChain(AppContext& context, std::span<const IdentificationRowSpec> rows);

}  // namespace tavrin
