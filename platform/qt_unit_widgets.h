#pragma once

#include "common/text.h"
#include "window/window_description.h"

class QWidget;

namespace tavrin {

// The widget of one visual unit, with its font, colours, alignment and editing as
// described; nullptr for the units that have nothing to draw (drop target, dialog).
QWidget* CreateUnitWidget(const UnitDescription& unit, QWidget* parent);

// Shows `text` in the unit's widget: the caption of a label or button, the content
// of an edit box. A separator line has no text.
void ShowUnitText(QWidget* widget, UnitKind kind, const Text& text);

}  // namespace tavrin
