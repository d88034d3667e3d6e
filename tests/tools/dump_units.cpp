// Prints the whole unit model after each dropped image, for golden tests and for
// debugging: dump_units [--desktop DIR] [--] IMAGE...
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "common/app_context.h"
#include "common/text.h"
#include "platform/headless_platform.h"
#include "window/event_handlers.h"
#include "window/window_description.h"

namespace {

using tavrin::Text;

// Keeps each unit on one line and leaves raw tabs to separate columns. Backslashes are doubled so
// that a real tab, written as \t, differs from a backslash followed by t.
std::string Escaped(const Text& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  return out;
}

void PrintUnits(const tavrin::UnitModel& units) {
  for (const tavrin::UnitDescription& d : tavrin::kWindowDescription) {
    const tavrin::UnitState& s = units.State(d.unit);
    std::cout << d.name << '\t' << (s.visible ? 1 : 0) << '\t' << (s.enabled ? 1 : 0) << '\t'
              << s.left << '\t' << s.top << '\t' << s.width << '\t' << Escaped(s.text) << '\n';
  }
}

int Usage() {
  std::cerr << "usage: dump_units [--desktop DIR] [--] IMAGE...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (!tavrin::GbkConversionAvailable()) {
    std::cerr << "dump_units: " << tavrin::kGbkUnavailableMessage << '\n';
    return 3;
  }
  tavrin::HeadlessPlatform platform;
  std::vector<Text> images;
  bool options_done = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!options_done && arg == "--") {
      options_done = true;
    } else if (!options_done && arg == "--desktop") {
      if (++i >= argc) return Usage();
      platform.OverrideDesktopFolder(argv[i]);
    } else if (!options_done && arg.size() > 1 && arg[0] == '-') {
      return Usage();
    } else {
      images.push_back(arg);
    }
  }
  if (images.empty()) return Usage();

  tavrin::AppContext context(tavrin::CreateUnitModel(), platform);
  tavrin::OnMainWindowCreated(context);
  for (const Text& image : images) {
    tavrin::OnFilesDropped(context, image);
    std::cout << "== " << Escaped(image) << '\n';
    PrintUnits(context.units);
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}
