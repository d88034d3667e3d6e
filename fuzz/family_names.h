/*
 * Maps each family listed in the switch to a string literal, so the pointer stays valid for the
 * whole run and the caller frees nothing.
 */
#pragma once

#include "identify/identify_firmware.h"

namespace tavrin::fuzzing {

// A name without blanks, for the fuzz tools' reports and file names.
inline const char* FamilyName(Family family) {
  // With no default label, a compiler that warns about unhandled enumerators can point out a
  // family missing here.
  switch (family) {
    case Family::Haier:
      return "Haier";
    case Family::Guoxin3001:
      return "Guoxin3001";
    case Family::Guoxin6121:
      return "Guoxin6121";
    case Family::HuayaGenuine:
      return "HuayaGenuine";
    case Family::HuayaDedicated:
      return "HuayaDedicated";
    case Family::HuayaYSeries:
      return "HuayaYSeries";
    case Family::HuayaSingleDualCrystal:
      return "HuayaSingleDualCrystal";
    case Family::HuayaIronCase:
      return "HuayaIronCase";
    case Family::HuayaShangguangdian:
      return "HuayaShangguangdian";
    case Family::Avl1118SingleMode:
      return "Avl1118SingleMode";
    case Family::Avl1118DualMode:
      return "Avl1118DualMode";
    case Family::Ali:
      return "Ali";
  }
  // Reached only by a value that matches no case.
  return "?";
}

}  // namespace tavrin::fuzzing
