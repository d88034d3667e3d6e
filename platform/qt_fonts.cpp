#include "platform/qt_fonts.h"

#include <QStringList>

namespace tavrin {
namespace {

// Windows draws controls without a font of their own in 宋体 9 pt, 12 px at 96 dpi;
// the captions are sized for it.
constexpr int kSongPixels = 12;

// 宋体 draws Latin letters and digits at half the width of a Chinese character, and
// the boxes are sized for that: its stand-in is a CJK face with the same widths.
const QStringList kSongFamilies = {"宋体", "SimSun", "NSimSun", "Noto Sans Mono CJK SC",
                                   "Noto Sans CJK SC"};
// 微软简粗黑 is a heavy Hei (sans) face.
const QStringList kHeavyHeiFamilies = {"微软简粗黑", "Microsoft YaHei", "Noto Sans CJK SC"};

QFont MakeFont(const QStringList& families, int pixels, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont QtFontFor(UnitFont font) {
  switch (font) {
    case UnitFont::S:
      return MakeFont(kSongFamilies, kSongPixels, true);
    case UnitFont::H20:
      return MakeFont(kHeavyHeiFamilies, 20, true);
    case UnitFont::H21:
      return MakeFont(kHeavyHeiFamilies, 21, true);
    case UnitFont::Default:
      break;
  }
  return MakeFont(kSongFamilies, kSongPixels, false);
}

}  // namespace tavrin
