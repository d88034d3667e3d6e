#pragma once

#include <functional>

class QWidget;

namespace tavrin {

// Runs an event's work so that no exception reaches Qt's event loop. A fault that
// escapes the program's own logic is fatal: it is shown in a message box captioned
// "错误" and the event loop then ends with exit code -1.
void RunGuarded(QWidget* parent, const std::function<void()>& work);

}  // namespace tavrin
