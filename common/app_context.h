#pragma once

#include "common/bytes.h"
#include "common/platform_services.h"
#include "common/unit_model.h"

namespace tavrin {

// Everything one window's handlers and identifications share: no globals.
struct AppContext {
  AppContext(UnitModel model, PlatformServices& services)
      : units(std::move(model)), platform(services) {}

  Bytes loaded_file_data;
  Bytes unpacked_application;
  UnitModel units;
  PlatformServices& platform;
  OpenDialogState open_dialog;
};

}  // namespace tavrin
