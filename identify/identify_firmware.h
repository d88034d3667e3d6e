#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/app_context.h"

namespace tavrin {

inline constexpr std::string_view kCannotIdentify = "抱歉！系统无法识别";
inline constexpr std::string_view kOneMegabyteImage = "所打开文件大小为1兆文件";
inline constexpr std::string_view kTwoMegabyteImage = "所打开文件大小为2兆文件";

// Identifies the image in `context.loaded_file_data` and writes the findings into
// the result fields. Never fails: an unknown image ends with the cannot-identify text.
void IdentifyFirmware(AppContext& context);

// Empties the result fields, hides the family-specific units and puts the movable
// units back where every branch expects them.
void ClearResultFields(UnitModel& units);

enum class Family {
  Haier,
  Guoxin3001,
  Guoxin6121,
  HuayaGenuine,
  HuayaDedicated,
  HuayaYSeries,
  HuayaSingleDualCrystal,  // 单双晶
  HuayaIronCase,           // 铁壳
  HuayaShangguangdian,     // 上广电
  Avl1118SingleMode,
  Avl1118DualMode,
  Ali,
};

using FamilyBranch = void (*)(AppContext&);

struct KeywordBranch {
  std::string_view keyword;
  Family family;
  FamilyBranch branch;  // null while the family has no branch of its own
};

// The family whose keyword the scheme text contains first, in chain order.
std::optional<Family> SelectFamily(std::string_view scheme_text);

std::span<const KeywordBranch> FamilyKeywordChain();

// Runs the branch of the first keyword the scheme text contains, if it has one.
void RunFamilyBranch(AppContext& context, std::string_view scheme_text);

}  // namespace tavrin
