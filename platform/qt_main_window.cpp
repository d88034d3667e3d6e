/*
 * Builds the main window from kWindowDescription and ties it to the unit model in both directions.
 * A change in the model reaches the observer, which calls Mirror to copy that one property to the
 * unit's widget; typed text goes the other way through SetText. The constructor copies the whole
 * state into the widgets first and registers the observer afterwards, so the observer has only
 * later changes to carry. Clicks and drops go to the handlers in MainWindowEvents, either of which
 * may be left unset.
 */
#include "platform/qt_main_window.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <optional>
#include <utility>

#include "platform/qt_drop.h"
#include "platform/qt_fault.h"
#include "platform/qt_unit_widgets.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

// CustomizeWindowHint switches off the default title bar buttons, so only those listed here appear
// and there is no maximise button.
constexpr Qt::WindowFlags kFixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The files of an acceptable drop. Files are only read, so the drop is taken as a
// copy (or a link): a source offering only a move might delete what it dropped.
std::optional<Text> AcceptFileDrop(QDropEvent* event) {
  std::optional<Text> files = DroppedFilesText(event->mimeData());
  const Qt::DropActions possible = event->possibleActions();
  if (files && (possible & Qt::CopyAction)) {
    event->setDropAction(Qt::CopyAction);
  } else if (files && (possible & Qt::LinkAction)) {
    event->setDropAction(Qt::LinkAction);
  } else {
    event->ignore();
    return std::nullopt;
  }
  // Not acceptProposedAction: that would put back the action the source proposed, possibly a move,
  // in place of the one set above.
  event->accept();
  return files;
}

}  // namespace

MainWindow::MainWindow(UnitModel& units, MainWindowEvents events)
    : units_(units), events_(std::move(events)) {
  setWindowFlags(kFixedWindowFlags);
  setFixedSize(kMainWindowFrame.client_width, kMainWindowFrame.client_height);
  CreateUnitWidgets();
  // The model may outlive the window (and copies of it keep its observers).
  units_.AddObserver([self = QPointer<MainWindow>(this)](Unit unit, UnitProperty property) {
    if (self) self->Mirror(unit, property);
  });
}

void MainWindow::CreateUnitWidgets() {
  for (const UnitDescription& unit : kWindowDescription) {
    QWidget* widget = CreateUnitWidget(unit, this);
    // Stored before MirrorAll, because Mirror finds the widget through this array. A null entry
    // makes Mirror skip a unit with nothing to draw.
    widgets_[UnitIndex(unit.unit)] = widget;
    if (widget == nullptr) continue;
    MirrorAll(unit.unit);
    ConnectUserInput(unit.unit, widget);
  }
}

void MainWindow::ConnectUserInput(Unit unit, QWidget* widget) {
  if (unit == Unit::打开文件按钮) {
    connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this, [this] {
      RunGuarded(this, [this] {
        if (events_.open_file_clicked) events_.open_file_clicked();
      });
    });
  } else if (Describe(unit).editing == Editing::Editable) {
    // textEdited comes from the user only, never from setText: no echo back.
    connect(static_cast<QLineEdit*>(widget), &QLineEdit::textEdited, this,
            [this, unit](const QString& text) {
              RunGuarded(this, [this, unit, &text] { units_.SetText(unit, text.toStdString()); });
            });
  }
}

void MainWindow::Mirror(Unit unit, UnitProperty property) {
  QWidget* widget = UnitWidget(unit);
  if (widget == nullptr) return;
  const UnitState& state = units_.State(unit);
  switch (property) {
    case UnitProperty::Text:
      ShowUnitText(widget, Describe(unit).kind, state.text);
      break;
    case UnitProperty::Visible:
      widget->setVisible(state.visible);
      break;
    case UnitProperty::Enabled:
      widget->setEnabled(state.enabled);
      break;
    case UnitProperty::Left:
    case UnitProperty::Top:
    case UnitProperty::Width:
      // One call sets the whole geometry, whichever of the three numbers changed; the height comes
      // from the description.
      widget->setGeometry(state.left, state.top, state.width, Describe(unit).height);
      break;
  }
}

void MainWindow::MirrorAll(Unit unit) {
  // Left stands for the whole geometry.
  for (UnitProperty property :
       {UnitProperty::Text, UnitProperty::Visible, UnitProperty::Enabled, UnitProperty::Left}) {
    Mirror(unit, property);
  }
}

void MainWindow::CentreOnScreen() {
  QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // move() places the corner of the frame, hence the outer size. The area's own origin is added
  // because a second screen or a taskbar shifts it: an area from x = 1920, 1280 wide, and a frame
  // 800 wide give 1920 + 240 = 2160.
  move(area.x() + (area.width() - kMainWindowFrame.outer_width) / 2,
       area.y() + (area.height() - kMainWindowFrame.outer_height) / 2);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  AcceptFileDrop(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
  AcceptFileDrop(event);
}

void MainWindow::dropEvent(QDropEvent* event) {
  const std::optional<Text> files = AcceptFileDrop(event);
  if (!files) return;
  RunGuarded(this, [this, &files] {
    if (events_.files_dropped) events_.files_dropped(*files);
  });
}

}  // namespace tavrin
