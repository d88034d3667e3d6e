/*
 * Turns slices of a byte source into texts for the fields of the unit model, and matches keys
 * against the loaded image or the unpacked application to fill the identification fields. The show
 * functions cut a slice, convert it and set one box. A chain tries rows, a row tests its keys
 * through KeyHolds, and the first row that holds passes its texts to FixedIdentification. Buffers
 * are read anew at each test, so the application must be unpacked before a row with an
 * ApplicationFingerprint key is tried.
 */
#include "identify/statement_forms.h"

#include <algorithm>

#include "identify/formatters.h"

namespace tavrin {

void ShowHexField(UnitModel& units, Unit box, const Bytes& source, long long position,
                  long long count) {
  units.SetText(box, HexTextAt(source, position, count));
}

void ShowDateField(UnitModel& units, Unit box, const Bytes& source, long long position,
                   long long count) {
  units.SetText(box, DateCodeToText(MiddleBytes(source, position, count)));
}

// The bytes are reversed before they become text, so the two digits within a byte keep their
// order: bytes 12 34 read as 34 12, not 43 21.
Text ReversedHexText(const Bytes& source, long long position, long long count) {
  Bytes slice = MiddleBytes(source, position, count);
  std::reverse(slice.begin(), slice.end());
  return BytesToHexText(slice);
}

void ShowReversedHexField(UnitModel& units, Unit box, const Bytes& source, long long position,
                          long long count) {
  units.SetText(box, ReversedHexText(source, position, count));
}

Bytes SliceTextBytes(const Bytes& source, long long position, long long count) {
  Bytes slice = MiddleBytes(source, position, count);
  // With no zero byte, find gives the end and nothing is erased; 41 42 00 43 keeps 41 42, and a
  // leading zero leaves nothing.
  slice.erase(std::find(slice.begin(), slice.end(), std::uint8_t{0}), slice.end());
  return slice;
}

Text SliceText(const Bytes& source, long long position, long long count) {
  return GbkToText(SliceTextBytes(source, position, count));
}

bool SliceTextEquals(const Bytes& source, long long position, long long count,
                     std::string_view code) {
  // The whole remainder must match, not a prefix: bytes 41 42 43 with count 3 do not equal "AB",
  // while 41 42 00 do.
  return SliceTextBytes(source, position, count) == TextToGbk(code);
}

void ShowTextField(UnitModel& units, Unit box, const Bytes& source, long long position,
                   long long count) {
  units.SetText(box, SliceText(source, position, count));
}

namespace {

void ShowDateParts(UnitModel& units, const Text& year, const Text& month, const Text& day) {
  units.SetText(Unit::时间框, year + "年" + month + "月" + day + "日");
}

}  // namespace

void ShowPackedDate(UnitModel& units, const Bytes& source, long long date_position) {
  // The hex digits are read as decimal ones: bytes 20 12 05 17 give 2012年05月17日.
  ShowDateParts(units, HexTextAt(source, date_position, 2), HexTextAt(source, date_position + 2, 1),
                HexTextAt(source, date_position + 3, 1));
}

void ShowPackedDate(UnitModel& units, const Bytes& source, TextSlice year, TextSlice month,
                    TextSlice day) {
  ShowDateParts(units, SliceText(source, year.position, year.count),
                SliceText(source, month.position, month.count),
                SliceText(source, day.position, day.count));
}

void HexCodeToText(UnitModel& units, Unit label, const Bytes& source, long long position,
                   long long count, std::span<const CodeText> pairs) {
  for (const CodeText& pair : pairs) {
    // The comparison is exact, so codes must be spelled as HexTextAt spells them; of two pairs
    // with the same code the first wins.
    if (HexTextAt(source, position, count) == pair.code) {
      units.SetText(label, Text(pair.text));
      return;
    }
  }
}

void DerivedLabel(UnitModel& units, Unit box, std::string_view value, Unit label,
                  std::span<const CodeText> map) {
  units.SetText(box, Text(value));
  const Text& shown = units.GetText(box);
  for (const CodeText& entry : map) {
    if (shown == entry.code) {
      units.SetText(label, Text(entry.text));
      return;
    }
  }
}

bool FingerprintTest(const Bytes& source, long long position, const Bytes& constant) {
  // A slice cut short by the end of the source differs in length from the constant, so it fails
  // without a separate range check.
  return MiddleBytes(source, position, BytesLength(constant)) == constant;
}

void FixedIdentification(UnitModel& units, const Identification& writes) {
  if (writes.maker) units.SetText(Unit::生产厂家标签, Text(*writes.maker));
  units.SetText(Unit::视频解码框, Text(writes.decoder));
  units.SetText(Unit::视频解码标签, Text(writes.decoder_maker));
  units.SetText(Unit::信号解调框, Text(writes.demodulator));
  units.SetText(Unit::信号解调标签, Text(writes.demodulator_maker));
  units.SetText(Unit::高频头框, Text(writes.tuner));
  units.SetText(Unit::晶振数量框, Text(writes.crystals));
  units.SetText(Unit::面板芯数框, Text(writes.panel));
  if (writes.model) units.SetText(Unit::机器型号标签, Text(*writes.model));
}

namespace {

bool KeyHolds(const AppContext& context, const RowKey& key) {
  const Bytes& image = context.loaded_file_data;
  switch (key.kind) {
    case KeyKind::Hex:
      return HexTextAt(image, key.position, key.count) == key.code;
    case KeyKind::ReversedHex:
      return ReversedHexText(image, key.position, key.count) == key.code;
    case KeyKind::Text:
      return SliceTextEquals(image, key.position, key.count, key.code);
    case KeyKind::Fingerprint:
      return FingerprintTest(image, key.position, BytesFromHex(Text(key.code).c_str()));
    case KeyKind::ApplicationFingerprint:
      return FingerprintTest(context.unpacked_application, key.position,
                             BytesFromHex(Text(key.code).c_str()));
  }
  // Reached only by a kind outside the enumeration; such a key fails, and its row with it.
  return false;
}

}  // namespace

bool RowKeysHold(const AppContext& context, std::span<const RowKey> keys) {
  // An empty key list holds, so a row without keys matches every image and hides the rows after it
  // in a chain.
  return std::all_of(keys.begin(), keys.end(),
                     [&](const RowKey& key) { return KeyHolds(context, key); });
}

bool IdentificationRow(AppContext& context, const IdentificationRowSpec& row) {
  // No field is touched until every key has held, so a failed row leaves the model unchanged for
  // the next one.
  if (!RowKeysHold(context, row.keys)) return false;
  FixedIdentification(context.units, row.writes);
  return true;
}

bool IdentificationChain(AppContext& context, std::span<const IdentificationRowSpec> rows) {
  // The predicate also writes the fields, and any_of stops at the first true, so a specific row
  // must stand before a more general one.
  return std::any_of(rows.begin(), rows.end(), [&](const IdentificationRowSpec& row) {
    return IdentificationRow(context, row);
  });
}

}  // namespace tavrin
