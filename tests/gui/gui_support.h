#pragma once

#include <QApplication>
#include <QList>
#include <QMimeData>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "common/bytes.h"
#include "common/text.h"
#include "common/unit.h"
#include "common/unit_model.h"

class QFileDialog;
class QWidget;

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace tavrin {

class MainWindow;

namespace gui_testing {

// A 2 MB big-Haier image with a whole parameter block, serial number, version and day.
Bytes HaierImage();

bool IsFamilySpecific(Unit unit);
bool IsLowerButton(Unit unit);

// The text a unit's widget shows; empty for a separator line.
QString ShownText(const QWidget* widget);
Text ShownUnitText(const MainWindow& window, Unit unit);

// Every visual unit's widget shows what the model holds: text, visibility, enabled
// state and geometry.
void ExpectViewMatchesModel(const MainWindow& window, const UnitModel& units);

// Texts of all units, to tell that nothing was written.
std::vector<Text> AllTexts(const UnitModel& units);

std::unique_ptr<QMimeData> FileUrls(const QStringList& paths);
std::unique_ptr<QMimeData> Urls(const QList<QUrl>& urls);

// Drags `mime` onto the shown window at `at` and drops it there, through the window's
// own event routing (the widget under the point first, then its parents). True when
// the window took the drop.
bool DragAndDrop(MainWindow& window, const QMimeData& mime, QPoint at);

// The centre of a unit's widget in window coordinates.
QPoint CentreOf(const MainWindow& window, Unit unit);

// Runs `drive` on the next modal dialog of type Dialog once it is open, then makes
// sure it is closed so that the code that opened it returns. Make it before the
// dialog opens.
template <typename Dialog>
class ModalDriver {
 public:
  explicit ModalDriver(std::function<void(Dialog&)> drive) : drive_(std::move(drive)) {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Poll(); });
    timer_.start(10);
  }
  bool ran() const { return ran_; }

 private:
  void Poll() {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    timer_.stop();
    ran_ = true;
    drive_(*dialog);
    if (dialog->isVisible()) dialog->reject();
  }

  std::function<void(Dialog&)> drive_;
  QTimer timer_;
  bool ran_ = false;
};

// Runs the application's event loop until something ends it, and returns its exit
// code; 1 if nothing does within half a minute.
int RunEventLoop();

// The entries that the dialog's view lists in its current folder, sorted, once the
// folder has been read.
QStringList ListedFiles(QFileDialog& dialog, const QStringList& expected);

}  // namespace gui_testing
}  // namespace tavrin
