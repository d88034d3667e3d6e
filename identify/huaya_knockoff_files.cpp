/*
 * Keeps the fixed texts and block positions of three kinds of file in one constant table, read by
 * enum value.
 */
#include "identify/huaya_knockoff_files.h"

#include <array>

namespace tavrin {
namespace {

constexpr long long kBlock = 0x3FE81;
constexpr auto kStored = HuayaBlockChoice::SoftwareOrder::Stored;
constexpr auto kReversed = HuayaBlockChoice::SoftwareOrder::Reversed;
constexpr auto kWidened = HuayaBlockChoice::TimeBox::Widened;

// In the order of HuayaKnockoff.
// clang-format off
constexpr std::array<HuayaKnockoffFile, 3> kHuayaKnockoffFiles = {{
    {"",
     {"三星数码王/小霸王/天地星/松下科技星", "HTV903", "华亚", "1108", "中天联科", "5812", "单双晶", "六芯", std::nullopt},
     {kBlock, 0xBDB9D, 0xBDB99, kReversed, kWidened}},
    {"12",
     {"华亚山寨机卓异铁壳专用文件", "HTV903", "华亚", "1108", "中天联科", "5810", "双晶", "十芯", std::nullopt},
     {kBlock, 0x3FF9D, 0x3FF95, kStored, kWidened}},
    {"",
     {std::nullopt, "HTV903", "华亚", "1108", "中天联科", "5812", "双晶", "十芯", std::nullopt},
     {kBlock, 0x3FF9D, 0x3FF95, kStored, kWidened}},
}};
// clang-format on

}  // namespace

// The enum value is the index and is not range-checked: IronCase is 1 and gets the second row, the
// one with maker code 12. A new enumerator needs its row at the same place.
const HuayaKnockoffFile& HuayaKnockoffFiles(HuayaKnockoff knockoff) {
  return kHuayaKnockoffFiles[static_cast<std::size_t>(knockoff)];
}

}  // namespace tavrin
