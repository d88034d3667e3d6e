#pragma once

#include "identify/identify_firmware.h"

namespace tavrin::testing {

struct FamilyNaming {
  Family family;
  const char* name;       // without blanks, for the reports and file names of the tools
  const char* extension;  // one that the open dialog's filter for the family shows
};

// In keyword-chain order. The families without a filter of their own take .BIN.
inline constexpr FamilyNaming kFamilyNames[] = {
    {Family::Haier, "Haier", ".BIN"},
    {Family::Guoxin3001, "Guoxin3001", ".BIN"},
    {Family::Guoxin6121, "Guoxin6121", ".BIN"},
    {Family::HuayaGenuine, "HuayaGenuine", ".IMG"},
    {Family::HuayaDedicated, "HuayaDedicated", ".IMG"},
    {Family::HuayaYSeries, "HuayaYSeries", ".IMG"},
    {Family::HuayaSingleDualCrystal, "HuayaSingleDualCrystal", ".IMG"},
    {Family::HuayaIronCase, "HuayaIronCase", ".IMG"},
    {Family::HuayaShangguangdian, "HuayaShangguangdian", ".IMG"},
    {Family::Avl1118SingleMode, "Avl1118SingleMode", ".HEX"},
    {Family::Avl1118DualMode, "Avl1118DualMode", ".HEX"},
    {Family::Ali, "Ali", ".ABS"},
};

inline const FamilyNaming* FindFamilyNaming(Family family) {
  for (const FamilyNaming& naming : kFamilyNames) {
    if (naming.family == family) return &naming;
  }
  return nullptr;
}

inline const char* FamilyName(Family family) {
  const FamilyNaming* naming = FindFamilyNaming(family);
  return naming != nullptr ? naming->name : "?";
}

inline const char* FamilyFileExtension(Family family) {
  const FamilyNaming* naming = FindFamilyNaming(family);
  return naming != nullptr ? naming->extension : ".BIN";
}

}  // namespace tavrin::testing
