/*
 * Gives the GUI tests their sample image, comparisons of widgets with the model, simulated drags
 * and an event loop with a time limit. Tests change the model or send events, then
 * ExpectViewMatchesModel walks the window description and compares each existing widget with its
 * unit's state. Drags go as Qt events straight to the native window, so the window has to be shown
 * first. ListedFiles waits for a folder listing but leaves the verdict to its caller.
 */
#include "gui/gui_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/qt_main_window.h"
#include "support/test_images.h"
#include "window/window_description.h"

namespace tavrin::gui_testing {

Bytes HaierImage() {
  // Maker 海尔 with hardware and code keys 0001: the row that also names a model.
  return testing::MakeImage(0x200000,
                            {{1, BytesFromHex("02 01 00 02 68 00 03")},
                             {0x1FF01, BytesFromHex("01 03 00 01 05 12 34 2E 40 70 80 00 00 01")},
                             {0x1FFFD, BytesFromHex("DE AD BE EF 01 02 D9 0A")}});
}

bool IsFamilySpecific(Unit unit) {
  return std::find(kFamilySpecificUnits.begin(), kFamilySpecificUnits.end(), unit) !=
         kFamilySpecificUnits.end();
}

bool IsLowerButton(Unit unit) {
  return unit == Unit::导入备份按钮 || unit == Unit::查看画面按钮 || unit == Unit::修改文件按钮;
}

// A null widget, or one of another class, matches none of the casts and gives an empty string.
QString ShownText(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
  return {};
}

Text ShownUnitText(const MainWindow& window, Unit unit) {
  return ShownText(window.UnitWidget(unit)).toStdString();
}

void ExpectViewMatchesModel(const MainWindow& window, const UnitModel& units) {
  for (const UnitDescription& d : kWindowDescription) {
    const QWidget* widget = window.UnitWidget(d.unit);
    if (widget == nullptr) continue;
    const UnitState& state = units.State(d.unit);
    if (d.kind != UnitKind::SplitterBar) {
      EXPECT_EQ(ShownText(widget).toStdString(), state.text) << d.name;
    }
    // isHidden() reads the widget's own flag. isVisible() would be false for every child until the
    // window is shown, and some tests compare before that.
    EXPECT_EQ(widget->isHidden(), !state.visible) << d.name;
    EXPECT_EQ(widget->isEnabled(), state.enabled) << d.name;
    EXPECT_EQ(widget->geometry(), QRect(state.left, state.top, state.width, d.height)) << d.name;
  }
}

std::vector<Text> AllTexts(const UnitModel& units) {
  std::vector<Text> texts;
  for (const UnitDescription& d : kWindowDescription) texts.push_back(units.GetText(d.unit));
  return texts;
}

std::unique_ptr<QMimeData> FileUrls(const QStringList& paths) {
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  return Urls(urls);
}

std::unique_ptr<QMimeData> Urls(const QList<QUrl>& urls) {
  auto mime = std::make_unique<QMimeData>();
  mime->setUrls(urls);
  return mime;
}

bool DragAndDrop(MainWindow& window, const QMimeData& mime, QPoint at) {
  QWindow* handle = window.windowHandle();
  // A window without a native handle returns false just as a refusal does, so a test that expects
  // a refusal must show the window first.
  if (handle == nullptr) return false;
  // The events hold only a pointer to the mime data, so it must live until this function returns;
  // a temporary in the caller's argument does.
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &enter);
  if (!enter.isAccepted()) {
    // A refused drag ends with the pointer leaving; no drop follows.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(handle, &leave);
    return false;
  }
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &drop);
  return drop.isAccepted();
}

QPoint CentreOf(const MainWindow& window, Unit unit) {
  return window.UnitWidget(unit)->geometry().center();
}

int RunEventLoop() {
  QTimer stuck;
  stuck.setSingleShot(true);
  QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  // The timer is local, so a loop that ends sooner destroys it on return and no late exit(1) can
  // reach a later loop.
  stuck.start(30000);
  return QApplication::exec();
}

namespace {

QStringList CurrentListing(QFileDialog& dialog) {
  QStringList names;
  auto* list = dialog.findChild<QListView*>("listView");
  if (list == nullptr || list->model() == nullptr) return names;
  const QModelIndex root = list->rootIndex();
  for (int row = 0; row < list->model()->rowCount(root); ++row) {
    names << list->model()->index(row, 0, root).data().toString();
  }
  // Sorted by character code, capitals first: FW.BIN comes before notes. Expected lists must be
  // written in that order.
  names.sort();
  return names;
}

}  // namespace

QStringList ListedFiles(QFileDialog& dialog, const QStringList& expected) {
  // The dialog reads folders in the background: wait for the listing to settle.
  static_cast<void>(QTest::qWaitFor([&] { return CurrentListing(dialog) == expected; }, 5000));
  // Read again after the wait, so on a timeout the caller compares, and prints, what the dialog
  // really lists.
  return CurrentListing(dialog);
}

}  // namespace tavrin::gui_testing
