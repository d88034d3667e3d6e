/*
 * Checks the static table of window units, the model created from it and the model's change
 * reports. The first test guards the order that lookups by unit rely on, and the second compares
 * the created model with the table row by row.
 */
#include "window/window_description.h"

#include <gtest/gtest.h>

#include <set>

namespace tavrin {
namespace {

// The model, the view and the dump tool all index the table by unit: a row out of
// place would put one unit's geometry and text on another.
TEST(WindowDescription, EveryUnitStandsAtItsOwnIndexWithAUniqueName) {
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < kWindowDescription.size(); ++i) {
    EXPECT_EQ(UnitIndex(kWindowDescription[i].unit), i) << kWindowDescription[i].name;
    // insert reports false for a name already in the set, so the message names the second of two
    // equal rows.
    EXPECT_TRUE(names.insert(kWindowDescription[i].name).second) << kWindowDescription[i].name;
  }
  EXPECT_EQ(UnitName(Unit::时间框), "时间框");
  EXPECT_EQ(UnitName(Unit::Loader版本标签), "Loader版本标签");
}

TEST(WindowDescription, CreatedModelHoldsEveryUnitAsDescribed) {
  const UnitModel units = CreateUnitModel();
  for (const UnitDescription& d : kWindowDescription) {
    const UnitState& s = units.State(d.unit);
    EXPECT_EQ(s.text, d.fixed_text) << d.name;
    EXPECT_TRUE(s.visible && s.enabled) << d.name;
    EXPECT_EQ(s.left, d.left) << d.name;
    EXPECT_EQ(s.top, d.top) << d.name;
    EXPECT_EQ(s.width, d.width) << d.name;
  }
  // The loop only compares the model with the table, so a wrong value in the table would pass it.
  // These literals pin a few values independently.
  EXPECT_EQ(units.State(Unit::时间框).width, 72);
  EXPECT_EQ(Describe(Unit::时间框).editing, Editing::Editable);
  EXPECT_EQ(Describe(Unit::文件路径显示框).editing, Editing::Editable);
  EXPECT_EQ(Describe(Unit::平台框).editing, Editing::ReadOnly);
}

TEST(UnitModel, ReportsEveryChangeInOrder) {
  UnitModel units = CreateUnitModel();
  std::vector<std::pair<Unit, UnitProperty>> seen;
  // Added after the model is created, so only the three writes below are expected in the list.
  units.AddObserver([&](Unit u, UnitProperty p) { seen.emplace_back(u, p); });
  units.SetText(Unit::平台框, "01");
  units.SetVisible(Unit::极化框, false);
  units.SetWidth(Unit::时间框, 106);
  EXPECT_EQ(units.GetText(Unit::平台框), "01");
  EXPECT_EQ(seen,
            (std::vector<std::pair<Unit, UnitProperty>>{{Unit::平台框, UnitProperty::Text},
                                                        {Unit::极化框, UnitProperty::Visible},
                                                        {Unit::时间框, UnitProperty::Width}}));
}

}  // namespace
}  // namespace tavrin
