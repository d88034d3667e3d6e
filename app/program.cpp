/*
 * Wires platform, context and window together, with the window's events bound to handlers that
 * share the one context.
 */
#include "app/program.h"

#include "window/event_handlers.h"
#include "window/window_description.h"

namespace tavrin {

Program::Program()
    : context_(CreateUnitModel(), platform_),
      window_(context_.units,
              MainWindowEvents{
                  [this] { OnOpenFileClicked(context_); },
                  [this](const Text& dropped) { OnFilesDropped(context_, dropped); },
              }) {
  // Attached first, so the creation handler runs with the window already in place.
  platform_.AttachWindow(&window_);
  OnMainWindowCreated(context_);
}

void Program::Show() {
  window_.CentreOnScreen();
  window_.show();
}

}  // namespace tavrin
