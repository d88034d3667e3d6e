#include <QApplication>
#include <QDir>
#include <QTranslator>
#include <iostream>

#include "app/program.h"
#include "common/text.h"
#include "platform/qt_fault.h"
#include "platform/qt_translations.h"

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
  // Before any widget: Qt's dialogs take their texts when they are made. Without the
  // file the program runs all the same, its dialogs in English.
  QTranslator qt_texts;
  tavrin::InstallQtChineseTexts(qt_texts, tavrin::QtTranslationsFolder(), std::cerr);
  if (!tavrin::GbkConversionAvailable()) return tavrin::ReportMissingGbkConversion(std::cerr);
  int exit_code = -1;  // kept when a fatal fault ends the program
  tavrin::RunGuarded(nullptr, [&exit_code] { exit_code = RunProgram(); });
  return exit_code;
}
