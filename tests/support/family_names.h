#pragma once

#include <utility>

#include "identify/identify_firmware.h"

namespace tavrin::testing {

// Names without blanks for the family branches, in keyword-chain order, for the reports
// and file names of the tools.
inline constexpr std::pair<Family, const char*> kFamilyNames[] = {
    {Family::Haier, "Haier"},
    {Family::Guoxin3001, "Guoxin3001"},
    {Family::Guoxin6121, "Guoxin6121"},
    {Family::HuayaGenuine, "HuayaGenuine"},
    {Family::HuayaDedicated, "HuayaDedicated"},
    {Family::HuayaYSeries, "HuayaYSeries"},
    {Family::HuayaSingleDualCrystal, "HuayaSingleDualCrystal"},
    {Family::HuayaIronCase, "HuayaIronCase"},
    {Family::HuayaShangguangdian, "HuayaShangguangdian"},
    {Family::Avl1118SingleMode, "Avl1118SingleMode"},
    {Family::Avl1118DualMode, "Avl1118DualMode"},
    {Family::Ali, "Ali"},
};

inline const char* FamilyName(Family family) {
  for (const auto& [named, name] : kFamilyNames) {
    if (named == family) return name;
  }
  return "?";
}

}  // namespace tavrin::testing
