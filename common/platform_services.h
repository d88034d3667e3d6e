#pragma once

#include "common/bytes.h"
#include "common/text.h"

namespace tavrin {

// The open-file dialog's settings; `file_name` holds the previously chosen path and,
// after a confirmed choice, the chosen file's full path.
struct OpenDialogState {
  Text filter;
  Text initial_folder;
  Text file_name;
};

// What the handlers and the identification ask of the platform beneath them. The
// real window provides it with Qt; tests and tools provide fakes or headless forms.
class PlatformServices {
 public:
  virtual ~PlatformServices() = default;

  // Shows the modal open-file dialog; true when the user confirms a file, whose full
  // path then stands in `dialog.file_name`.
  virtual bool ShowOpenDialog(OpenDialogState& dialog) = 0;
  // Special folders, ending in the folder separator, or empty when unknown.
  virtual Text DesktopFolder() = 0;
  virtual Text TempFolder() = 0;
  virtual bool CreateFolder(const Text& path) = 0;
  virtual bool SetCurrentFolder(const Text& path) = 0;
  virtual Bytes ReadWholeFile(const Text& path) = 0;
  virtual bool WriteWholeFile(const Text& path, const Bytes& data) = 0;
  // Makes the whole window a target for dropped files (and only files).
  virtual bool RegisterDropTarget() = 0;
  virtual void EnableThemedControls(int scheme) = 0;
  virtual void SetWindowTitle(const Text& title) = 0;
};

}  // namespace tavrin
