/*
 * Drives the file dialog behind the 打开文件 button through real clicks and keystrokes, and checks
 * both the dialog and what the program makes of the answer. Each opening pairs a ModalDriver, set
 * up first, with a click that does not return until the dialog is closed, so expectations about
 * the dialog stand in the lambda and those about the program after the click. Confirming a file
 * moves the current folder of the whole process, so each test notes that folder at its start and
 * goes back to it at its end. The helpers find the dialog's parts by the object names Qt gives
 * them in its own, non-native dialog.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "app/program.h"
#include "gui/gui_support.h"
#include "platform/qt_translations.h"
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

// A missing combo box gives an empty list, so the comparison in the test fails and the run goes
// on.
QStringList ComboEntries(QFileDialog& dialog) {
  QStringList entries;
  auto* combo = dialog.findChild<QComboBox*>("fileTypeCombo");
  for (int i = 0; combo != nullptr && i < combo->count(); ++i) entries << combo->itemText(i);
  return entries;
}

QLineEdit& FileNameEdit(QFileDialog& dialog) {
  return *dialog.findChild<QLineEdit*>("fileNameEdit");
}

// The placeholder keeps a missing button apart from a button with an empty text in the failure
// message.
QString ButtonText(QFileDialog& dialog, QDialogButtonBox::StandardButton which) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
  QPushButton* button = buttons != nullptr ? buttons->button(which) : nullptr;
  return button != nullptr ? button->text() : "(no button)";
}

QString LabelText(QFileDialog& dialog, const char* name) {
  auto* label = dialog.findChild<QLabel*>(name);
  return label != nullptr ? label->text() : "(no label)";
}

// Columns are counted under the view's root index, the folder on display, as the model is a tree.
// Without a view or a model the list stays empty.
QStringList ColumnHeaders(QFileDialog& dialog) {
  QStringList headers;
  auto* tree = dialog.findChild<QTreeView*>("treeView");
  if (tree == nullptr || tree->model() == nullptr) return headers;
  for (int column = 0; column < tree->model()->columnCount(tree->rootIndex()); ++column) {
    headers << tree->model()->headerData(column, Qt::Horizontal).toString();
  }
  return headers;
}

// ASSERT_NE needs a function that returns void and leaves only this helper; the calling lambda
// goes on after a failure.
void ClickButton(QFileDialog& dialog, QDialogButtonBox::StandardButton which) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
  ASSERT_NE(buttons, nullptr);
  QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

// The window with its desktop in a folder of its own, holding images of every kind.
class OpenDialogTest : public ::testing::Test {
 protected:
  // The current folder is noted before anything can change it. The four names differ in their
  // endings so that each filter tried gives a list of its own: two spellings of .bin, one .img and
  // one name with no ending.
  void SetUp() override {
    folder_before_ = QDir::currentPath();
    program_.platform().OverrideDesktopFolder(desktop_.path());
    desktop_.Write("x.bin", HaierImage());
    desktop_.Write("FW.BIN", {0x00});
    desktop_.Write("y.img", {0x00});
    desktop_.Write("notes", {0x00});
    program_.Show();
  }
  // Runs before the members are destroyed, so the process no longer stands in the temporary
  // desktop when desktop_ goes, and the next test starts from the usual folder.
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
  // Declared before program_ and so destroyed after it: the folder outlives the program that was
  // pointed at it.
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
    // The number is the index in the dialog's filter list. Entry 0 takes both FW.BIN and x.bin,
    // entry 2 matches none of the four files, and notes turns up under entry 4 alone.
    for (const auto& [entry, expected] : listings) {
      dialog.selectNameFilter(dialog.nameFilters()[entry]);
      EXPECT_EQ(ListedFiles(dialog, expected), expected) << entry;
    }
  });
  // No file was chosen, so every unit still has the text of its description.
  for (const UnitDescription& d : kWindowDescription) {
    EXPECT_EQ(units().GetText(d.unit), d.fixed_text) << d.name;
  }
  // Looking through the folder must not move the process; only a confirmed file does, as the next
  // test shows.
  EXPECT_EQ(QDir::currentPath(), folder_before_);
}

TEST_F(OpenDialogTest, ConfirmReadsTheFileAndCancelKeepsEveryText) {
  OpenWith([](QFileDialog& dialog) {
    // A bare name is enough: it is resolved against the folder the dialog stands in, so the path
    // box below shows the full desktop path.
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
  // Taken after x.bin was identified, so the comparison covers filled fields and would show a
  // cancel that clears them.
  const std::vector<Text> texts = AllTexts(units());
  OpenWith([this](QFileDialog& dialog) {
    // The second opening offers the file confirmed last, by its bare name in the edit and by its
    // full path in the selection.
    EXPECT_EQ(FileNameEdit(dialog).text(), "x.bin");
    EXPECT_EQ(dialog.selectedFiles(), QStringList{DesktopFile("x.bin")});
    ClickButton(dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_EQ(AllTexts(units()), texts);
  for (const UnitDescription& d : kWindowDescription) {
    // Family units are judged by visibility and lower buttons by whether they are enabled. Because
    // one of each was switched on by hand, a cancel that resets nothing fails here.
    if (IsFamilySpecific(d.unit)) {
      EXPECT_FALSE(units().State(d.unit).visible) << d.name;
    }
    if (IsLowerButton(d.unit)) {
      EXPECT_FALSE(units().State(d.unit).enabled) << d.name;
    }
  }
  ExpectViewMatchesModel(program_.window(), units());
}

// An account without a desktop folder gives the empty folder; the dialog then opens
// where the program stands, not where Qt's file dialog was last seen in this process
// or in an earlier run.
TEST(OpenDialogWithoutDesktop, StartsInTheCurrentFolder) {
  const QString before = QDir::currentPath();
  // Both folders live until the end of the test, so visited is still there to return to when the
  // second dialog opens.
  testing::TempDir visited;
  testing::TempDir here;
  {
    visited.Write("x.bin", HaierImage());
    Program program;
    program.platform().OverrideDesktopFolder(visited.path());
    program.Show();
    ModalDriver<QFileDialog> driver([](QFileDialog& dialog) {
      QTest::keyClicks(&FileNameEdit(dialog), "x.bin");
      ClickButton(dialog, QDialogButtonBox::Open);
    });
    QTest::mouseClick(program.window().UnitWidget(Unit::打开文件按钮), Qt::LeftButton);
    ASSERT_TRUE(driver.ran());
  }
  // Confirming x.bin left the process in visited. Without this move the current folder and the
  // last visited one would be the same, and the check below could not tell them apart.
  QDir::setCurrent(QString::fromStdString(here.path()));
  Program program;
  program.platform().OverrideDesktopFolder("");
  program.Show();
  ModalDriver<QFileDialog> driver([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.directory().absolutePath(), QString::fromStdString(here.path()));
    ClickButton(dialog, QDialogButtonBox::Cancel);
  });
  QTest::mouseClick(program.window().UnitWidget(Unit::打开文件按钮), Qt::LeftButton);
  EXPECT_TRUE(driver.ran());
  QDir::setCurrent(before);
}

// Qt's own texts, as the installed Chinese translations give them, mnemonics and
// full-width colons included.
TEST_F(OpenDialogTest, SpeaksChineseInItsTitleButtonsLabelsAndHeaders) {
  // Relies on the translator that the test environment installs before the first test runs.
  OpenWith([](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString("打开"));
    EXPECT_EQ(ButtonText(dialog, QDialogButtonBox::Open), QString("打开(&O)"));
    EXPECT_EQ(ButtonText(dialog, QDialogButtonBox::Cancel), QString("取消"));
    const std::vector<std::pair<const char*, QString>> labels = {
        {"lookInLabel", "查找范围："},
        {"fileNameLabel", "文件名称(&N)："},
        {"fileTypeLabel", "文件类型："}};
    for (const auto& [name, text] : labels) EXPECT_EQ(LabelText(dialog, name), text) << name;
    EXPECT_EQ(ColumnHeaders(dialog), (QStringList{"名称", "体积", "类型", "修改日期"}));
  });
}

// Without Qt's Chinese file, or with a damaged one, nothing is installed, one line
// says so, and a program made afterwards opens files through its dialog as ever.
TEST(QtChineseTexts, ALostOrDamagedFileLeavesTheProgramWorking) {
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "missing");
    testing::TempDir folder;
    if (damaged) folder.Write("qtbase_zh_CN.qm", {0x3C, 0x64, 0x18, 0xE2, 0x00});
    // A translator of its own, apart from the one the test environment installed, which later
    // tests still need.
    QTranslator translator;
    std::ostringstream notices;
    EXPECT_FALSE(InstallQtChineseTexts(translator, QString::fromStdString(folder.path()), notices));
    EXPECT_TRUE(translator.isEmpty());
    const std::string notice = notices.str();
    // One line break means one whole line, and that line must name the full path of the file that
    // was tried.
    EXPECT_EQ(std::count(notice.begin(), notice.end(), '\n'), 1) << notice;
    EXPECT_NE(notice.find(folder.path() + "/qtbase_zh_CN.qm"), std::string::npos) << notice;

    const QString before = QDir::currentPath();
    // The same folder then serves as the desktop, and the path that Write returns is what the path
    // box must show.
    const Text image = folder.Write("x.bin", HaierImage());
    Program program;
    program.platform().OverrideDesktopFolder(folder.path());
    program.Show();
    ModalDriver<QFileDialog> driver([](QFileDialog& dialog) {
      QTest::keyClicks(&FileNameEdit(dialog), "x.bin");
      ClickButton(dialog, QDialogButtonBox::Open);
    });
    QTest::mouseClick(program.window().UnitWidget(Unit::打开文件按钮), Qt::LeftButton);
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(program.context().units.GetText(Unit::文件路径显示框), image);
    EXPECT_EQ(program.context().units.GetText(Unit::机型标签), "大海尔 2023+1108组合");
    // Done in each pass, because the confirmed file moved the process into a folder that goes away
    // when the pass ends.
    QDir::setCurrent(before);
  }
}

}  // namespace
}  // namespace tavrin
