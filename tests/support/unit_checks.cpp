#include "support/unit_checks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "support/command_run.h"
#include "support/temp_dir.h"
#include "window/window_description.h"

namespace tavrin::testing {

void ExpectTexts(const UnitModel& units, const Expected& expected) {
  for (const auto& [unit, text] : expected) {
    EXPECT_EQ(units.GetText(unit), text) << UnitName(unit);
  }
}

void PrintTo(const ImageCase& c, std::ostream* os) {
  *os << c.name;
}

Expected ReceiverTexts(const Receiver& r) {
  return {{Unit::生产厂家标签, r.maker},
          {Unit::视频解码框, r.decoder},
          {Unit::视频解码标签, r.decoder_maker},
          {Unit::信号解调框, r.demodulator},
          {Unit::信号解调标签, r.demodulator_maker},
          {Unit::高频头框, r.tuner},
          {Unit::晶振数量框, r.crystals},
          {Unit::面板芯数框, r.panel},
          {Unit::机器型号标签, r.model}};
}

Expected FamilyRowTexts(const FamilyChips& chips, const RowTexts& row) {
  // With an empty maker only the four chip fields are blanked; the tuner, crystals, panel and
  // model still come from the row.
  const bool matched = *row.maker != '\0';
  const FamilyChips none = {"", "", "", ""};
  const FamilyChips& shown = matched ? chips : none;
  return ReceiverTexts({row.maker, shown.decoder, shown.decoder_maker, shown.demodulator,
                        shown.demodulator_maker, row.tuner, row.crystals, row.panel, row.model});
}

ChangeRecorder::ChangeRecorder(UnitModel& units) {
  // The callback holds this, so the recorder must stay alive and at the same address as long as
  // the model can report changes.
  units.AddObserver(
      [this](Unit unit, UnitProperty property) { changes_.emplace_back(unit, property); });
}

std::vector<Unit> ChangeRecorder::TextWrites() const {
  std::vector<Unit> units;
  for (const auto& [unit, property] : changes_) {
    if (property == UnitProperty::Text) units.push_back(unit);
  }
  return units;
}

namespace {

DumpedLine Columns(const std::string& line) {
  DumpedLine columns;
  std::istringstream stream(line);
  // Nothing is read after a final tab, so a unit with empty text yields six columns, not seven.
  for (std::string column; std::getline(stream, column, '\t');) columns.push_back(column);
  return columns;
}

}  // namespace

std::map<std::string, DumpedLine> DumpedUnits(const Bytes& image, const std::string& name) {
  TempDir dir;
  dir.Write(name, image);
  const Text command = "cd '" + dir.path() + "' && " TAVRIN_DUMP_UNITS " --desktop '" + dir.path() +
                       "' -- '" + name + "'";
  std::map<std::string, DumpedLine> units;
  const CommandRun run = RunCommand(command);
  EXPECT_EQ(run.exit_code, 0);
  std::istringstream stream(run.out);
  for (std::string line; std::getline(stream, line);) {
    DumpedLine columns = Columns(line);
    if (!columns.empty()) units[columns.front()] = columns;
  }
  return units;
}

}  // namespace tavrin::testing
