#pragma once

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/bytes.h"
#include "common/unit_model.h"

namespace tavrin::testing {

// Unit texts a test expects; each mismatch is reported with the unit's name.
using Expected = std::vector<std::pair<Unit, const char*>>;
void ExpectTexts(const UnitModel& units, const Expected& expected);

// What the nine identification fields show; empty means left empty.
struct Receiver {
  const char* maker = "";              // 生产厂家标签
  const char* decoder = "";            // 视频解码框
  const char* decoder_maker = "";      // 视频解码标签
  const char* demodulator = "";        // 信号解调框
  const char* demodulator_maker = "";  // 信号解调标签
  const char* tuner = "";              // 高频头框
  const char* crystals = "";           // 晶振数量框
  const char* panel = "";              // 面板芯数框
  const char* model = "";              // 机器型号标签
};
Expected ReceiverTexts(const Receiver& r);

// For a family whose rows all name the same chips: a row's own texts, and the chips.
struct RowTexts {
  const char* maker = "";
  const char* tuner = "";
  const char* crystals = "";
  const char* panel = "";
  const char* model = "";
};
struct FamilyChips {
  const char* decoder;
  const char* decoder_maker;
  const char* demodulator;
  const char* demodulator_maker;
};
// The nine fields after a row wrote `row`; a row without a maker stands for none
// matching, which leaves the chips empty too.
Expected FamilyRowTexts(const FamilyChips& chips, const RowTexts& row);

// An image and the texts it should leave, for tables of identification cases.
struct ImageCase {
  const char* name;
  Bytes image;
  Expected expected;
};
void PrintTo(const ImageCase& c, std::ostream* os);

// Every change the model reports, in order, from the moment it is made.
class ChangeRecorder {
 public:
  explicit ChangeRecorder(UnitModel& units);
  const std::vector<std::pair<Unit, UnitProperty>>& changes() const { return changes_; }
  // The units whose text changed, in order.
  std::vector<Unit> TextWrites() const;

 private:
  std::vector<std::pair<Unit, UnitProperty>> changes_;
};

// One dump_units line split at its tabs: name, visible, enabled, left, top, width, text.
using DumpedLine = std::vector<std::string>;

// Runs the dump_units tool on one image file, written under `name` into a fresh
// folder that is also the current folder and the desktop folder of the run, and
// returns each unit's line by name (with the "== path" header line under its key).
std::map<std::string, DumpedLine> DumpedUnits(const Bytes& image,
                                              const std::string& name = "image.bin");

}  // namespace tavrin::testing
