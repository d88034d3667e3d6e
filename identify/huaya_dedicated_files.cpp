/*
 * Holds the constant table of dedicated files, with the keyword, the sequence of steps and the
 * texts of each, and the probes for the one file that is unpacked. The steps value decides how the
 * texts are used: for 卓异 the maker alone is taken from the row.
 */
#include "identify/huaya_dedicated_files.h"

#include <array>
#include <optional>

namespace tavrin {
namespace {

constexpr std::optional<std::string_view> kNoModel = std::nullopt;
constexpr std::optional<std::string_view> kNoMaker = std::nullopt;

// clang-format off
constexpr std::array<HuayaDedicatedFile, 4> kFiles = {{
    {"高斯贝尔", HuayaDedicatedSteps::TextsOnly,
     {"华亚山寨机高斯贝尔专用文件", "HTV903", "华亚", "1108", "中天联科", "5812", "双晶", "十四芯", kNoModel}},
    {"皇视", HuayaDedicatedSteps::MakerFirst,
     {"华亚山寨机皇视专用文件", "HTV903", "华亚", "1108", "中天联科", "5812", "单晶", "十芯", kNoModel}},
    {"卓异", HuayaDedicatedSteps::UnpackedAndProbed,
     {"华亚山寨机卓异专用文件", "", "", "", "", "", "", "", kNoModel}},
    {"天诚", HuayaDedicatedSteps::TextsFirst,
     {"华亚山寨机天诚专用文件", "HTV903", "华亚", "1108", "中天联科", "5812", "双晶", "十芯", kNoModel}},
}};

// The maker is written before the unpacking; a probe leaves it alone.
constexpr std::array<ApplicationProbe, 3> kZhuoyiProbes = {{
    {0x97DB5, 0x07, {kNoMaker, "HTV903", "华亚", "1108", "中天联科", "5810", "单晶", "十芯", kNoModel}},
    {0x97DB9, 0x04, {kNoMaker, "HTV903", "华亚", "1108", "中天联科", "5812", "双晶", "十芯", kNoModel}},
    {0x97DB9, 0x1B, {kNoMaker, "HTV903", "华亚", "1108", "中天联科", "5812", "单晶", "十芯", kNoModel}},
}};
// clang-format on

}  // namespace

std::span<const HuayaDedicatedFile> HuayaDedicatedFiles() {
  return kFiles;
}

// The last two probes look at the same place, 0x97DB9, for 04 and for 1B, so they cannot both
// hold; they tell 双晶 from 单晶.
std::span<const ApplicationProbe> HuayaZhuoyiProbes() {
  return kZhuoyiProbes;
}

}  // namespace tavrin
