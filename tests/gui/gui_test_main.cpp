#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <iostream>
#include <memory>

#include "platform/qt_translations.h"

namespace {

// One QApplication for all tests, made only when tests run: listing them (as CTest
// does at build time) needs no platform at all. Qt's file dialog keeps its history in
// the user's settings; the tests keep theirs in a folder of their own. Qt's own texts
// are Chinese, as the program makes them.
class QtApplicationEnvironment : public ::testing::Environment {
 public:
  QtApplicationEnvironment(int argc, char** argv) : argc_(argc), argv_(argv) {}
  void SetUp() override {
    settings_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", settings_->path().toLocal8Bit());
    application_ = std::make_unique<QApplication>(argc_, argv_);
    qt_texts_ = std::make_unique<QTranslator>();
    tavrin::InstallQtChineseTexts(*qt_texts_, tavrin::QtTranslationsFolder(), std::cerr);
  }
  void TearDown() override {
    qt_texts_.reset();
    application_.reset();
    settings_.reset();
  }

 private:
  int argc_;
  char** argv_;
  std::unique_ptr<QTemporaryDir> settings_;
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<QTranslator> qt_texts_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment(argc, argv));
  return RUN_ALL_TESTS();
}
