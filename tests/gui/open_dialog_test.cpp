#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/program.h"
#include "gui/gui_support.h"
#include "support/temp_dir.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

using gui_testing::AllTexts;
using gui_testing::ExpectViewMatchesModel;
using gui_testing::HaierImage;
using gui_testing::IsFamilySpecific;
using gui_testing::IsLowerButton;
using gui_testing::ListedFiles;
using gui_testing::ModalDriver;

QStringList ComboEntries(QFileDialog& dialog) {
  QStringList entries;
  auto* combo = dialog.findChild<QComboBox*>("fileTypeCombo");
  for (int i = 0; combo != nullptr && i < combo->count(); ++i) entries << combo->itemText(i);
  return entries;
}

QLineEdit& FileNameEdit(QFileDialog& dialog) {
  return *dialog.findChild<QLineEdit*>("fileNameEdit");
}

void ClickButton(QFileDialog& dialog, QDialogButtonBox::StandardButton which) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
  ASSERT_NE(buttons, nullptr);
  QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

// The window with its desktop in a folder of its own, holding images of every kind.
class OpenDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_before_ = QDir::currentPath();
    program_.platform().OverrideDesktopFolder(desktop_.path());
    desktop_.Write("x.bin", HaierImage());
    desktop_.Write("FW.BIN", {0x00});
    desktop_.Write("y.img", {0x00});
    desktop_.Write("notes", {0x00});
    program_.Show();
  }
  void TearDown() override { QDir::setCurrent(folder_before_); }

  // Clicks 打开文件 with `drive` ready for the dialog that opens.
  void OpenWith(std::function<void(QFileDialog&)> drive) {
    ModalDriver<QFileDialog> driver(std::move(drive));
    QTest::mouseClick(program_.window().UnitWidget(Unit::打开文件按钮), Qt::LeftButton);
    EXPECT_TRUE(driver.ran());
  }
  const UnitModel& units() { return program_.context().units; }
  QString DesktopFile(const char* name) { return QDir(Desktop()).filePath(name); }
  QString Desktop() { return QString::fromStdString(desktop_.path()); }

  QString folder_before_;
  testing::TempDir desktop_;
  Program program_;
};

TEST_F(OpenDialogTest, FirstOpeningStartsOnTheDesktopUnderTheFirstFilter) {
  OpenWith([this](QFileDialog& dialog) {
    EXPECT_EQ(ComboEntries(dialog),
              (QStringList{"海尔文件", "华亚文件", "澜启文件", "阿里文件", "所有文件"}));
    EXPECT_EQ(dialog.findChild<QComboBox*>("fileTypeCombo")->currentIndex(), 0);
    EXPECT_EQ(dialog.directory().absolutePath(), Desktop());
    EXPECT_EQ(FileNameEdit(dialog).text(), "");
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    // Under each filter, what a technician sees; case does not matter.
    const std::vector<std::pair<int, QStringList>> listings = {
        {0, {"FW.BIN", "x.bin"}},
        {1, {"y.img"}},
        {2, {}},
        {4, {"FW.BIN", "notes", "x.bin", "y.img"}}};
    for (const auto& [entry, expected] : listings) {
      dialog.selectNameFilter(dialog.nameFilters()[entry]);
      EXPECT_EQ(ListedFiles(dialog, expected), expected) << entry;
    }
  });
  for (const UnitDescription& d : kWindowDescription) {
    EXPECT_EQ(units().GetText(d.unit), d.fixed_text) << d.name;
  }
  EXPECT_EQ(QDir::currentPath(), folder_before_);
}

TEST_F(OpenDialogTest, ConfirmReadsTheFileAndCancelKeepsEveryText) {
  OpenWith([](QFileDialog& dialog) {
    QTest::keyClicks(&FileNameEdit(dialog), "x.bin");
    ClickButton(dialog, QDialogButtonBox::Open);
  });
  EXPECT_EQ(units().GetText(Unit::文件路径显示框), DesktopFile("x.bin").toStdString());
  EXPECT_EQ(units().GetText(Unit::机型标签), "大海尔 2023+1108组合");
  EXPECT_EQ(units().GetText(Unit::文件大小标签), "所打开文件大小为2兆文件");
  EXPECT_EQ(QDir::currentPath(), Desktop());
  ExpectViewMatchesModel(program_.window(), units());

  // Whatever the identification showed or enabled, cancelling hides and disables again.
  program_.context().units.SetVisible(Unit::极化框, true);
  program_.context().units.SetEnabled(Unit::导入备份按钮, true);
  const std::vector<Text> texts = AllTexts(units());
  OpenWith([this](QFileDialog& dialog) {
    EXPECT_EQ(FileNameEdit(dialog).text(), "x.bin");
    EXPECT_EQ(dialog.selectedFiles(), QStringList{DesktopFile("x.bin")});
    ClickButton(dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_EQ(AllTexts(units()), texts);
  for (const UnitDescription& d : kWindowDescription) {
    if (IsFamilySpecific(d.unit)) {
      EXPECT_FALSE(units().State(d.unit).visible) << d.name;
    }
    if (IsLowerButton(d.unit)) {
      EXPECT_FALSE(units().State(d.unit).enabled) << d.name;
    }
  }
  ExpectViewMatchesModel(program_.window(), units());
}

}  // namespace
}  // namespace tavrin
