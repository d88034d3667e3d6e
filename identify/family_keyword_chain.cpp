/*
 * Maps the text of a decoder scheme to a device family and to the branch that handles it. The
 * family query and the branch run share one first-hit search over a constant table, so for the
 * same text they cannot disagree. A text that holds none of the keywords yields no family and runs
 * no branch.
 */
#include <array>

#include "identify/ali_branch.h"
#include "identify/avl_branches.h"
#include "identify/guoxin_3001_branch.h"
#include "identify/guoxin_6121_branch.h"
#include "identify/haier_branch.h"
#include "identify/huaya_dedicated_branch.h"
#include "identify/huaya_genuine_branch.h"
#include "identify/huaya_knockoff_branches.h"
#include "identify/huaya_yseries_branch.h"
#include "identify/identify_firmware.h"

namespace tavrin {
namespace {

// First hit wins; each scheme text holds at most one of these keywords.
constexpr std::array<KeywordBranch, 12> kFamilyKeywordChain = {{
    {"海尔", Family::Haier, &RunHaierBranch},
    {"3001", Family::Guoxin3001, &RunGuoxin3001Branch},
    {"6121", Family::Guoxin6121, &RunGuoxin6121Branch},
    {"正版", Family::HuayaGenuine, &RunHuayaGenuineBranch},
    {"专用", Family::HuayaDedicated, &RunHuayaDedicatedBranch},
    {"Y系列", Family::HuayaYSeries, &RunHuayaYSeriesBranch},
    {"单双晶", Family::HuayaSingleDualCrystal, &RunHuayaSingleDualCrystalBranch},
    {"铁壳", Family::HuayaIronCase, &RunHuayaIronCaseBranch},
    {"上广电", Family::HuayaShangguangdian, &RunHuayaShangguangdianBranch},
    {"中天联科单模", Family::Avl1118SingleMode, &RunAvlSingleModeBranch},
    {"中天联科双模", Family::Avl1118DualMode, &RunAvlDualModeBranch},
    {"阿里", Family::Ali, &RunAliBranch},
}};

// The result points into the constant table, so it stays valid for the whole run; null means that
// no keyword was found.
const KeywordBranch* FindKeywordBranch(std::string_view scheme_text) {
  for (const KeywordBranch& entry : kFamilyKeywordChain) {
    // A hit is a position of 1 or more, so a keyword at the very start of the text counts too.
    if (FindTextPosition(scheme_text, entry.keyword) >= 1) return &entry;
  }
  return nullptr;
}

}  // namespace

std::span<const KeywordBranch> FamilyKeywordChain() {
  return kFamilyKeywordChain;
}

std::optional<Family> SelectFamily(std::string_view scheme_text) {
  const KeywordBranch* entry = FindKeywordBranch(scheme_text);
  if (entry == nullptr) return std::nullopt;
  return entry->family;
}

void RunFamilyBranch(AppContext& context, std::string_view scheme_text) {
  const KeywordBranch* entry = FindKeywordBranch(scheme_text);
  // The second test lets a row name a family without a branch and not end in a call through a null
  // pointer.
  if (entry != nullptr && entry->branch != nullptr) entry->branch(context);
}

}  // namespace tavrin
