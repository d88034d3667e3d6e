#include <QApplication>
#include <QDir>

#include "app/program.h"
#include "platform/qt_fault.h"

namespace {

// Files saved under a relative name go to the program's folder until a file chosen
// in the dialog names another.
void EnterProgramFolder() {
  QDir::setCurrent(QCoreApplication::applicationDirPath());
}

// Runs until the window is closed; the program's buffers go with `program`.
int RunProgram() {
  EnterProgramFolder();
  tavrin::Program program;
  program.Show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  int exit_code = -1;  // kept when a fatal fault ends the program
  tavrin::RunGuarded(nullptr, [&exit_code] { exit_code = RunProgram(); });
  return exit_code;
}
