#pragma once

namespace tavrin {

// From now on every push button and edit box of the program, also those created
// later, is drawn in one silver scheme: Qt's Fusion style with a silver palette.
void ApplySilverTheme();

}  // namespace tavrin
