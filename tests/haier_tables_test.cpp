/*
 * Checks the Haier chipset tables in two ways. Three tests walk the makers and their row chains as
 * plain data, looking at row counts, key pairs and permitted texts. The last one writes a row's
 * keys into an image, identifies it through a window and compares the resulting fields with that
 * row, so a row shadowed by an earlier match shows up there.
 */
#include "identify/haier_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/test_images.h"

namespace tavrin {
namespace {

// Exact, linear comparison; an empty text passes only if the map itself has an empty code.
bool IsKey(std::span<const CodeText> map, std::string_view text) {
  for (const CodeText& entry : map) {
    if (entry.code == text) return true;
  }
  return false;
}

TEST(HaierTables, EveryMakerHasItsNumberOfRows) {
  // Listed in the order of HaierMakerCodes(), so adding, removing or reordering makers fails too,
  // as does moving a row between makers, although the total stays 140.
  const std::vector<std::size_t> rows = {33, 22, 17, 2, 2, 1, 1, 1, 23, 5, 12,
                                         4,  3,  4,  2, 2, 1, 1, 2, 1,  1};
  std::vector<std::size_t> counted;
  for (const HaierMaker& maker : HaierMakerCodes()) counted.push_back(maker.chain.size());
  EXPECT_EQ(counted, rows);
}

TEST(HaierTables, KeysAreDistinctWithinAChainAndBothLabelsAlwaysFollow) {
  for (const HaierMaker& maker : HaierMakerCodes()) {
    // Created anew for each maker: the same key pair may occur under two makers, but not twice in
    // one chain.
    std::set<std::pair<std::string_view, std::string_view>> keys;
    for (const HaierChipsetRow& row : maker.chain) {
      const std::string where = std::string(maker.code) + " " + std::string(row.hardware_key) +
                                "/" + std::string(row.code_key);
      EXPECT_TRUE(keys.emplace(row.hardware_key, row.code_key).second) << where;
      EXPECT_TRUE(IsKey(DecoderFamilyLabel(), row.decoder)) << where;
      EXPECT_TRUE(IsKey(DemodulatorMakerLabel(), row.demodulator)) << where;
    }
  }
}

// The texts that the rows may use, so that a look-alike character (a full-width digit,
// another colon) cannot slip in.
TEST(HaierTables, CrystalPanelAndModelTextsAreOfTheKnownForms) {
  const std::set<std::string_view> crystals = {"", "单晶", "双晶", "三晶"};
  const std::set<std::string_view> panels = {"",       "5芯",    "六芯",   "八芯",  "十芯",
                                             "十一芯", "十二芯", "十三芯", "十四芯"};
  int models = 0;
  for (const HaierMaker& maker : HaierMakerCodes()) {
    for (const HaierChipsetRow& row : maker.chain) {
      EXPECT_TRUE(crystals.contains(row.crystals)) << maker.code << " " << row.crystals;
      EXPECT_TRUE(panels.contains(row.panel)) << maker.code << " " << row.panel;
      if (!row.model) continue;
      ++models;
      EXPECT_TRUE(row.model->starts_with("机器型号：")) << *row.model;
    }
  }
  // Without this count, the prefix check above would pass even if the rows had lost their models.
  EXPECT_EQ(models, 5);
}

// Every row is reached by an image that carries its maker byte and keys, and writes
// exactly its own texts.
TEST(HaierTables, EveryRowIsReachedByItsImage) {
  // One window serves all rows, so texts left over from the previous row also fail the comparison.
  testing::CreatedWindow window;
  Bytes image = testing::MakeImage(0x200000, {{1, BytesFromHex("02 01 00 02 68 00 03")}});
  for (const HaierMaker& maker : HaierMakerCodes()) {
    for (const HaierChipsetRow& row : maker.chain) {
      const Bytes block =
          BytesFromHex((std::string(maker.code) + std::string(row.hardware_key)).c_str());
      // Offsets count from 0: the maker byte lands at 0x1FF01 and the hardware key starts at
      // 0x1FF02. Maker and hardware key together have 11 bytes before the code key at 0x1FF0C
      // overwrites them. The image is reused, so a key shorter than the previous one would leave
      // old bytes behind it.
      std::copy(block.begin(), block.end(), image.begin() + 0x1FF01);
      const Bytes code = BytesFromHex(std::string(row.code_key).c_str());
      std::copy(code.begin(), code.end(), image.begin() + 0x1FF0C);
      window.Identify(image);

      const UnitModel& units = window.units();
      const std::string where = std::string(maker.code) + " " + std::string(row.hardware_key) +
                                "/" + std::string(row.code_key);
      EXPECT_EQ(units.GetText(Unit::生产厂家标签), maker.name) << where;
      EXPECT_EQ(units.GetText(Unit::视频解码框), row.decoder) << where;
      EXPECT_EQ(units.GetText(Unit::信号解调框), row.demodulator) << where;
      EXPECT_EQ(units.GetText(Unit::高频头框), row.tuner) << where;
      EXPECT_EQ(units.GetText(Unit::晶振数量框), row.crystals) << where;
      EXPECT_EQ(units.GetText(Unit::面板芯数框), row.panel) << where;
      // A row without a model must leave the label empty, even right after a row that filled it.
      EXPECT_EQ(units.GetText(Unit::机器型号标签), row.model.value_or("")) << where;
    }
  }
}

}  // namespace
}  // namespace tavrin
