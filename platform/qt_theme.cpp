#include "platform/qt_theme.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyleFactory>

namespace tavrin {
namespace {

// The face colour of the silver (Metallic) scheme of Windows XP.
const QColor kSilverFace(0xE0, 0xDF, 0xE3);

QPalette SilverPalette() {
  // Derived from the face colour: dark text, and grey text on disabled buttons.
  QPalette palette(kSilverFace, kSilverFace);
  // Edit boxes stay white behind their text whatever the scheme.
  palette.setColor(QPalette::Base, Qt::white);
  return palette;
}

}  // namespace

void ApplySilverTheme() {
  // The style first: a change of style puts the palettes back to the style's own.
  if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
  const QPalette silver = SilverPalette();
  QApplication::setPalette(silver, "QPushButton");
  QApplication::setPalette(silver, "QLineEdit");
}

}  // namespace tavrin
