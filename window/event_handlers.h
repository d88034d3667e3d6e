#pragma once

#include <string_view>

#include "common/app_context.h"

namespace tavrin {

inline constexpr std::string_view kOpenDialogFilter =
    "海尔文件|*.BIN|华亚文件|*.IMG|澜启文件|*.HEX|阿里文件|*.ABS|所有文件|*.*";

// A folder made at every start and used by nothing afterwards; on a system without
// drive letters it names no folder and its creation fails, which is ignored.
inline constexpr std::string_view kTempFolderPath = "D:\\Tavrin临时文件\\";

// The three event handlers of the main window.
void OnMainWindowCreated(AppContext& context);
void OnOpenFileClicked(AppContext& context);
// `dropped`: one full path, or every path followed by CR LF when several were dropped;
// the file system's bytes, not necessarily UTF-8.
void OnFilesDropped(AppContext& context, const Text& dropped);

// Hides the 15 family-specific units and disables the three lower buttons.
void ResetFieldVisibility(UnitModel& units);

}  // namespace tavrin
