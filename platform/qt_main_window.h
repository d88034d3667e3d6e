#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "common/text.h"
#include "common/unit.h"
#include "common/unit_model.h"

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

namespace tavrin {

// The work behind the window's two user events.
struct MainWindowEvents {
  std::function<void()> open_file_clicked;
  // One full path, or every path followed by CR LF when several files were dropped.
  std::function<void(const Text&)> files_dropped;
};

// The one window: every visual unit of the window description as a widget, kept
// equal to the unit model. Whatever the identification or a handler changes in the
// model shows at once; what the user types into an editable box goes into the model.
// Drops are refused until the window is made a drop target (setAcceptDrops).
class MainWindow : public QWidget {
 public:
  MainWindow(UnitModel& units, MainWindowEvents events);

  // nullptr for the units with nothing to draw.
  QWidget* UnitWidget(Unit unit) const { return widgets_[UnitIndex(unit)]; }
  // Places the window, frame included, in the middle of its screen.
  void CentreOnScreen();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateUnitWidgets();
  void ConnectUserInput(Unit unit, QWidget* widget);
  void Mirror(Unit unit, UnitProperty property);
  void MirrorAll(Unit unit);

  UnitModel& units_;
  MainWindowEvents events_;
  std::array<QWidget*, kUnitCount> widgets_{};
};

}  // namespace tavrin
