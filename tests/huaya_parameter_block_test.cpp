/*
 * Checks how the Huaya parameter block and the date and software fields become texts in the
 * window. A test builds an image with bytes at chosen positions, gives it to a window through
 * BlockRun, runs ShowHuayaParameterBlock with a HuayaBlockChoice and compares the unit texts.
 * BlockRun fills in only loaded_file_data, so no classification has to run first. The later tests
 * record the unit changes, which fixes the order of the writes and the placing of the date box.
 */
#include "identify/huaya_parameter_block.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/huaya_images.h"
#include "support/test_images.h"
#include "support/unit_checks.h"

namespace tavrin {
namespace {

using testing::CreatedWindow;
using testing::ExpectTexts;
using testing::MakeImage;
using testing::Patch;
using Order = HuayaBlockChoice::SoftwareOrder;
using TimeBox = HuayaBlockChoice::TimeBox;

// Positions count from 1: an image of length kDate still holds the byte at kDate, its last one.
// kLength lies beyond the four date bytes and the two software bytes.
constexpr long long kDate = 0x3FF9D;
constexpr long long kSoftware = 0x3FF95;
constexpr long long kLength = 0x40000;

HuayaBlockChoice Choice(long long block, Order order = Order::Stored,
                        TimeBox time_box = TimeBox::Widened) {
  return {block, kDate, kSoftware, order, time_box};
}

// The block display run on the image alone, as a branch would run it.
struct BlockRun {
  explicit BlockRun(Bytes image) { window.context.loaded_file_data = std::move(image); }
  // Can be called again on the same window, with another choice or another range of steps; the
  // texts of earlier calls stay until a step overwrites them.
  UnitModel& Show(const HuayaBlockChoice& choice, int first = kHuayaFirstStep,
                  int last = kHuayaLastStep) {
    ShowHuayaParameterBlock(window.context, choice, first, last);
    return window.units();
  }
  CreatedWindow window;
};

// In order: platform, maker, two hardware bytes, four of the serial number, two of the version,
// one of the model. The longer numbers lie low byte first, so 07 00 shows as 0007 and 78 56 34 12
// as 12345678.
const Bytes kBlockBytes = BytesFromHex("01 12 07 00 78 56 34 12 02 01 05");

TEST(HuayaParameterBlock, ShowsNumbersMostSignificantByteFirstAtEitherPlace) {
  for (long long block : {0x3FE81LL, 0x3FF01LL}) {
    SCOPED_TRACE(block);
    BlockRun run(MakeImage(kLength, {{block, kBlockBytes}}));
    ExpectTexts(run.Show(Choice(block)), {{Unit::平台框, "01"},
                                          {Unit::运营商标签, "村村通平台"},
                                          {Unit::制造商框, "12"},
                                          {Unit::硬件框, "0007"},
                                          {Unit::序列号框, "12345678"},
                                          {Unit::版本框, "0102"},
                                          {Unit::型号框, "05"}});
  }
}

TEST(HuayaParameterBlock, OtherPlatformLeavesTheOperatorTextAsItWas) {
  // Platform 02 must not write the operator label at all. One window starts with the label
  // untouched and the other with the text that platform 01 would give, so both a wrong write and a
  // wrong clearing would show.
  const Bytes image = MakeImage(kLength, {{testing::kHuayaBlock, {0x02}}});
  BlockRun empty(image);
  EXPECT_EQ(empty.Show(Choice(testing::kHuayaBlock)).GetText(Unit::运营商标签), "");
  EXPECT_EQ(empty.window.units().GetText(Unit::平台框), "02");

  BlockRun written(image);
  written.window.units().SetText(Unit::运营商标签, "村村通平台");
  EXPECT_EQ(written.Show(Choice(testing::kHuayaBlock)).GetText(Unit::运营商标签), "村村通平台");
}

struct DateCase {
  const char* name;
  long long length;
  const char* bytes;
  const char* shown;
};

// GoogleTest finds this by the type's namespace and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const DateCase& c, std::ostream* os) {
  *os << c.name;
}

class HuayaPackedDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(HuayaPackedDateTest, ShowsTheHexDigitsUnchecked) {
  const DateCase& c = GetParam();
  BlockRun run(MakeImage(c.length, {{kDate, BytesFromHex(c.bytes)}}));
  EXPECT_EQ(run.Show(Choice(testing::kHuayaBlock)).GetText(Unit::时间框), c.shown);
}

// Each byte is shown as two hex digits with no calendar check, so 0A passes as a day. In the last
// case the image ends at kDate itself: only the byte 20 exists, and the separators are still
// written around the missing parts.
INSTANTIATE_TEST_SUITE_P(
    Dates, HuayaPackedDateTest,
    ::testing::Values(DateCase{"DayNotADecimal", kLength, "20 11 01 0A", "2011年01月0A日"},
                      DateCase{"AllFF", kLength, "FF FF FF FF", "FFFF年FF月FF日"},
                      DateCase{"YearCutByTheEnd", kDate, "20 11 01 0A", "20年月日"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HuayaParameterBlock, ShowsTheSoftwareFieldInTheBranchsOrder) {
  BlockRun run(MakeImage(kLength, {{kSoftware, BytesFromHex("34 12")}}));
  EXPECT_EQ(run.Show(Choice(testing::kHuayaBlock, Order::Stored)).GetText(Unit::软件框), "3412");
  EXPECT_EQ(run.Show(Choice(testing::kHuayaBlock, Order::Reversed)).GetText(Unit::软件框), "1234");
}

TEST(HuayaParameterBlock, ImageEndingInTheHardwareCodeShowsWhatExists) {
  // The block position plus 2 is the last byte of the image, so 01, 12 and the low hardware byte
  // 07 exist. Hardware then shows two digits, not a padded 0007, and the date keeps only its
  // separators.
  BlockRun run(MakeImage(testing::kHuayaBlock + 2, {{testing::kHuayaBlock, kBlockBytes}}));
  ExpectTexts(run.Show(Choice(testing::kHuayaBlock, Order::Reversed)),
              {{Unit::平台框, "01"},
               {Unit::运营商标签, "村村通平台"},
               {Unit::制造商框, "12"},
               {Unit::硬件框, "07"},
               {Unit::序列号框, ""},
               {Unit::版本框, ""},
               {Unit::型号框, ""},
               {Unit::时间框, "年月日"},
               {Unit::软件框, ""}});
}

using Changes = std::vector<std::pair<Unit, UnitProperty>>;

// Runs the pieces one after another in a single window and returns the changes of all of them
// together. The recorder is attached after the window is built, so creating the window adds
// nothing to the list.
Changes Recorded(const HuayaBlockChoice& choice, std::vector<std::pair<int, int>> pieces) {
  BlockRun run(MakeImage(kLength, {{testing::kHuayaBlock, kBlockBytes}}));
  testing::ChangeRecorder recorder(run.window.units());
  for (const auto& [first, last] : pieces) run.Show(choice, first, last);
  return recorder.changes();
}

Changes TextChanges(std::vector<Unit> units) {
  Changes changes;
  for (Unit unit : units) changes.emplace_back(unit, UnitProperty::Text);
  return changes;
}

TEST(HuayaParameterBlock, PlacesTheDateBoxThenWritesTheNineStepsInOrder) {
  // The box is moved and widened before any text is written. The steps do not follow the byte
  // order of the block: the model, its last byte, is written before the serial number and the
  // version.
  Changes expected = {{Unit::时间框, UnitProperty::Left}, {Unit::时间框, UnitProperty::Width}};
  const Changes steps =
      TextChanges({Unit::平台框, Unit::运营商标签, Unit::制造商框, Unit::硬件框, Unit::型号框,
                   Unit::序列号框, Unit::版本框, Unit::时间框, Unit::软件框});
  expected.insert(expected.end(), steps.begin(), steps.end());
  EXPECT_EQ(Recorded(Choice(testing::kHuayaBlock), {{1, 9}}), expected);
  // Two pieces write the same as one run; only the piece with step 1 places the box.
  EXPECT_EQ(Recorded(Choice(testing::kHuayaBlock), {{1, 4}, {5, 9}}), expected);
  EXPECT_EQ(Recorded(Choice(testing::kHuayaBlock), {{1, 3}, {4, 9}}), expected);

  Changes moved_only = expected;
  // Index 1 is the width change; MovedOnly leaves out that one write and keeps the rest in order.
  moved_only.erase(moved_only.begin() + 1);
  EXPECT_EQ(Recorded(Choice(testing::kHuayaBlock, Order::Stored, TimeBox::MovedOnly), {{1, 9}}),
            moved_only);
}

TEST(HuayaParameterBlock, PlacesTheDateBoxAt384WidenedOrNot) {
  BlockRun widened(MakeImage(kLength, {}));
  const UnitState& wide = widened.Show(Choice(testing::kHuayaBlock)).State(Unit::时间框);
  EXPECT_EQ(wide.left, 384);
  EXPECT_EQ(wide.width, 106);

  BlockRun moved(MakeImage(kLength, {}));
  const UnitState& narrow =
      moved.Show(Choice(testing::kHuayaBlock, Order::Stored, TimeBox::MovedOnly))
          .State(Unit::时间框);
  EXPECT_EQ(narrow.left, 384);
  // MovedOnly writes no width, so 72 is what the box already had in the new window.
  EXPECT_EQ(narrow.width, 72);
}

}  // namespace
}  // namespace tavrin
