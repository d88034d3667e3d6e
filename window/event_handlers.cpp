#include "window/event_handlers.h"

#include "common/text.h"
#include "identify/identify_firmware.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

constexpr int kSilverScheme = 3;
constexpr int kTimeBoxLeftAtStart = 384;

// The folder part of a full path, with its separator; empty when there is none.
Text FolderOf(const Text& path) {
  const std::size_t cut = path.find_last_of("/\\");
  return cut == Text::npos ? Text() : path.substr(0, cut + 1);
}

// `path` holds the file system's bytes: the file is read by them, and the path box
// shows them as text.
void LoadAndIdentify(AppContext& context, const Text& path) {
  context.units.SetText(Unit::文件路径显示框, FileNameToText(path));
  context.loaded_file_data = context.platform.ReadWholeFile(path);
  IdentifyFirmware(context);
}

}  // namespace

void ResetFieldVisibility(UnitModel& units) {
  for (Unit unit : kFamilySpecificUnits) units.SetVisible(unit, false);
  units.SetEnabled(Unit::导入备份按钮, false);
  units.SetEnabled(Unit::查看画面按钮, false);
  units.SetEnabled(Unit::修改文件按钮, false);
}

void OnMainWindowCreated(AppContext& context) {
  context.platform.CreateFolder(Text(kTempFolderPath));
  context.platform.EnableThemedControls(kSilverScheme);
  ResetFieldVisibility(context.units);
  context.platform.RegisterDropTarget();
  context.units.SetLeft(Unit::时间框, kTimeBoxLeftAtStart);
  context.platform.SetWindowTitle(Text(kWindowTitle));
}

void OnOpenFileClicked(AppContext& context) {
  context.open_dialog.filter = Text(kOpenDialogFilter);
  context.open_dialog.initial_folder = context.platform.DesktopFolder();
  ResetFieldVisibility(context.units);
  if (!context.platform.ShowOpenDialog(context.open_dialog)) return;
  // A confirmed choice makes the file's folder current: files saved under a relative
  // name by a later identification go next to the image.
  const Text folder = FolderOf(context.open_dialog.file_name);
  if (!folder.empty()) context.platform.SetCurrentFolder(folder);
  LoadAndIdentify(context, context.open_dialog.file_name);
}

void OnFilesDropped(AppContext& context, const Text& dropped) {
  ResetFieldVisibility(context.units);
  if (dropped.empty()) return;
  LoadAndIdentify(context, dropped);
}

}  // namespace tavrin
