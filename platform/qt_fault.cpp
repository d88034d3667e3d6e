/*
 * Catches whatever an event's work throws and turns it into one message box and a request to quit.
 */
#include "platform/qt_fault.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <exception>

namespace tavrin {
namespace {

void ReportFatalFault(QWidget* parent, const QString& fault) {
  QMessageBox::critical(parent, "错误", "运行时出错!\n" + fault);
  // Runs after the box is closed and only asks the loop to end, so RunGuarded still returns to its
  // caller.
  QCoreApplication::exit(-1);
}

}  // namespace

void RunGuarded(QWidget* parent, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& fault) {
    ReportFatalFault(parent, QString::fromUtf8(fault.what()));
  } catch (...) {
    ReportFatalFault(parent, "未知错误");
  }
}

}  // namespace tavrin
