/*
 * Checks the main window against its description table, first as built and then as the model, the
 * keyboard and the event loop act on it. Most tests build a whole Program and loop over
 * kWindowDescription, fetching each unit's widget by its id, so a new table row is covered without
 * new test code. Changes are followed both ways: model writes must reach the widgets, and typing
 * must reach the model. The last two tests run the real event loop and tell its endings apart by
 * exit code.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "app/program.h"
#include "gui/gui_support.h"
#include "platform/qt_fonts.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

using gui_testing::ExpectViewMatchesModel;
using gui_testing::IsFamilySpecific;
using gui_testing::IsLowerButton;
using gui_testing::ModalDriver;
using gui_testing::RunEventLoop;
using gui_testing::ShownText;

// Drop targets and common dialogs are rows of the table without a widget; UnitWidget must give
// null for them.
bool IsVisual(const UnitDescription& d) {
  return d.kind != UnitKind::DropTarget && d.kind != UnitKind::CommonDlg;
}

TEST(FreshWindow, EqualsTheDescriptionOnceCreated) {
  Program program;
  int hidden = 0;
  int disabled = 0;
  for (const UnitDescription& d : kWindowDescription) {
    QWidget* widget = program.window().UnitWidget(d.unit);
    if (!IsVisual(d)) {
      EXPECT_EQ(widget, nullptr) << d.name;
      continue;
    }
    ASSERT_NE(widget, nullptr) << d.name;
    // This box is the one unit whose starting left edge differs from its table row, so the
    // expected value is written out.
    const int left = d.unit == Unit::时间框 ? 384 : d.left;
    EXPECT_EQ(widget->geometry(), QRect(left, d.top, d.width, d.height)) << d.name;
    EXPECT_EQ(ShownText(widget).toStdString(), d.fixed_text) << d.name;
    EXPECT_EQ(widget->isHidden(), IsFamilySpecific(d.unit)) << d.name;
    EXPECT_EQ(widget->isEnabled(), !IsLowerButton(d.unit)) << d.name;
    hidden += widget->isHidden() ? 1 : 0;
    disabled += widget->isEnabled() ? 0 : 1;
  }
  // The checks above take their expectation from the family-specific list. These fixed totals also
  // fail when that list and the window change together.
  EXPECT_EQ(hidden, 15);
  EXPECT_EQ(disabled, 3);
}

Qt::Alignment Horizontal(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Centre:
      return Qt::AlignHCenter;
    case TextAlignment::Right:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

QColor Colour(std::int32_t rgb) {
  // fromRgb ignores the alpha byte and makes the colour opaque, so a table value of 0x0000FF
  // compares equal to plain blue.
  return QColor::fromRgb(static_cast<QRgb>(rgb));
}

void ExpectFont(const QWidget& widget, UnitFont font, const std::string_view name) {
  // QFontInfo describes the font that Qt really uses, where widget.font() would only repeat what
  // was asked for.
  const QFontInfo info(widget.font());
  EXPECT_EQ(info.pixelSize(), font == UnitFont::H20 ? 20 : font == UnitFont::H21 ? 21 : 12) << name;
  // Only Default is not bold, so S is expected at 12 pixels like Default, but bold.
  EXPECT_EQ(info.bold(), font != UnitFont::Default) << name;
}

TEST(FreshWindow, EveryUnitHasTheDescribedKindAndLook) {
  Program program;
  for (const UnitDescription& d : kWindowDescription) {
    QWidget* widget = program.window().UnitWidget(d.unit);
    if (widget == nullptr) continue;
    const QPalette palette = widget->palette();
    if (d.kind == UnitKind::Label) {
      auto* label = qobject_cast<QLabel*>(widget);
      ASSERT_NE(label, nullptr) << d.name;
      // Plain text keeps Qt from reading markup into a label's text, which its automatic format
      // could do.
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << d.name;
      EXPECT_FALSE(label->wordWrap()) << d.name;
      // The mask drops the vertical flags, which the table's alignment says nothing about.
      EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Horizontal(d.alignment)) << d.name;
      EXPECT_EQ(palette.color(QPalette::WindowText), Colour(d.text_colour)) << d.name;
    } else if (d.kind == UnitKind::EditBox) {
      auto* edit = qobject_cast<QLineEdit*>(widget);
      ASSERT_NE(edit, nullptr) << d.name;
      EXPECT_EQ(edit->isReadOnly(), d.editing == Editing::ReadOnly) << d.name;
      EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Horizontal(d.alignment)) << d.name;
      EXPECT_EQ(palette.color(QPalette::Text), Colour(d.text_colour)) << d.name;
      EXPECT_EQ(palette.color(QPalette::Base), QColor(Qt::white)) << d.name;
    } else if (d.kind == UnitKind::Button) {
      EXPECT_NE(qobject_cast<QPushButton*>(widget), nullptr) << d.name;
    } else {
      auto* line = qobject_cast<QFrame*>(widget);
      ASSERT_NE(line, nullptr) << d.name;
      // The longer side gives the direction: a line wider than it is tall is horizontal, anything
      // else vertical.
      EXPECT_EQ(line->frameShape(), d.width > d.height ? QFrame::HLine : QFrame::VLine) << d.name;
      EXPECT_EQ(line->frameShadow(), QFrame::Sunken) << d.name;
    }
    if (d.kind != UnitKind::SplitterBar) ExpectFont(*widget, d.font, d.name);
  }
}

TEST(Fonts, ResolveToAnInstalledFaceOfTheirList) {
  // A face missing from every list would leave Chinese to whatever Qt falls back on.
  for (UnitFont font : {UnitFont::Default, UnitFont::S, UnitFont::H20, UnitFont::H21}) {
    const QFont wanted = QtFontFor(font);
    // A font lists several families in order of preference. The one that Qt resolves to must be in
    // that list, or none of them is installed.
    EXPECT_TRUE(wanted.families().contains(QFontInfo(wanted).family()))
        << QFontInfo(wanted).family().toStdString();
  }
}

TEST(Theme, SilverButtonsAndWhiteEditBoxesInFusion) {
  Program program;
  QWidget* button = program.window().UnitWidget(Unit::打开文件按钮);
  QWidget* edit = program.window().UnitWidget(Unit::平台框);
  for (QWidget* widget : {button, edit}) {
    EXPECT_EQ(widget->style()->name().toLower(), "fusion");
    EXPECT_EQ(widget->palette().color(QPalette::Button), QColor(0xE0, 0xDF, 0xE3));
  }
  const QPalette lower = program.window().UnitWidget(Unit::修改文件按钮)->palette();
  // Disabled text needs a colour of its own, or the lower buttons would look clickable before a
  // file enables them.
  EXPECT_NE(lower.color(QPalette::Disabled, QPalette::ButtonText),
            lower.color(QPalette::Active, QPalette::ButtonText));
  // The theme must not take the colours of the description away.
  EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0x00, 0x00, 0xFF));
}

TEST(MainWindow, FixedSizeTitledAndCentred) {
  Program program;
  program.Show();
  MainWindow& window = program.window();
  EXPECT_EQ(window.windowTitle().toStdString(), kWindowTitle);
  EXPECT_TRUE(window.windowTitle().startsWith("Tavrin文件信息查看修改器    "));
  EXPECT_EQ(window.size(), QSize(562, 478));
  // Equal minimum and maximum sizes are what stop the user from resizing the window.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  // The outer size allows for a frame: 568 is 562 plus 6, and 507 is 478 plus 29. Centring is
  // judged on this rectangle and not on the client area alone.
  const QRect outer(window.pos(), QSize(568, 507));
  const QPoint offset = outer.center() - window.screen()->availableGeometry().center();
  // Halving whole pixels can round each axis by one, hence a tolerance of two over both axes
  // together.
  EXPECT_LE(offset.manhattanLength(), 2);
}

TEST(MainWindow, EveryModelChangeShowsAtOnce) {
  Program program;
  UnitModel& units = program.context().units;
  for (const UnitDescription& d : kWindowDescription) {
    units.SetText(d.unit, "改" + Text(d.name));
    units.SetVisible(d.unit, !units.State(d.unit).visible);
    units.SetEnabled(d.unit, !units.State(d.unit).enabled);
    // The offsets 3, 5 and 7 differ, so a left, top or width applied to the wrong property shows
    // up in the comparison.
    units.SetLeft(d.unit, d.left + 3);
    units.SetTop(d.unit, d.top + 5);
    units.SetWidth(d.unit, d.width + 7);
  }
  ExpectViewMatchesModel(program.window(), units);
  // Clearing is a change of its own: an empty text must replace the old one on the widget too.
  for (const UnitDescription& d : kWindowDescription) units.SetText(d.unit, "");
  ExpectViewMatchesModel(program.window(), units);
}

TEST(MainWindow, OnlyTheTwoEditableBoxesTakeTyping) {
  Program program;
  const UnitModel& units = program.context().units;
  for (const UnitDescription& d : kWindowDescription) {
    if (d.kind != UnitKind::EditBox) continue;
    auto* edit = qobject_cast<QLineEdit*>(program.window().UnitWidget(d.unit));
    // The keys go straight to each box, read-only ones included, where they must change neither
    // the widget nor the model.
    QTest::keyClicks(edit, "7Y");
    const Text expected = d.editing == Editing::Editable ? "7Y" : "";
    EXPECT_EQ(units.GetText(d.unit), expected) << d.name;
    EXPECT_EQ(edit->text().toStdString(), expected) << d.name;
  }
}

TEST(MainWindow, TypingGoesOnFromWhatTheProgramWrote) {
  Program program;
  UnitModel& units = program.context().units;
  auto* date = qobject_cast<QLineEdit*>(program.window().UnitWidget(Unit::时间框));
  units.SetText(Unit::时间框, "20110101");
  QTest::keyClick(date, Qt::Key_End);
  // The 9 goes to the end, giving 201101019. Left then steps back over it, so the 8 lands before
  // the 9 and the text ends in 89.
  QTest::keyClicks(date, "9");
  QTest::keyClick(date, Qt::Key_Left);
  QTest::keyClicks(date, "8");
  // The model echoes every keystroke back; the cursor must stay where the user put it.
  EXPECT_EQ(units.GetText(Unit::时间框), "2011010189");
  EXPECT_EQ(date->text().toStdString(), "2011010189");
}

TEST(MainWindow, ClosingTheWindowEndsTheEventLoop) {
  Program program;
  program.Show();
  // Posted with a zero delay so that the close happens inside the running loop. Exit code 0 then
  // means the window ended it, since the time limit gives 1.
  QTimer::singleShot(0, &program.window(), [&program] { program.window().close(); });
  EXPECT_EQ(RunEventLoop(), 0);
}

TEST(MainWindow, AFaultInAHandlerIsShownAndEndsTheProgram) {
  UnitModel units = CreateUnitModel();
  MainWindow window(units, {[] { throw std::runtime_error("缓冲区不足"); }, [](const Text&) {}});
  window.show();
  QString caption;
  QString text;
  // Made before the click, because the message box blocks the clicking code until this driver
  // closes it. The texts are copied out since the box is gone afterwards.
  ModalDriver<QMessageBox> driver([&](QMessageBox& box) {
    caption = box.windowTitle();
    text = box.text();
  });
  // Clicked from within the loop, as an exit requested before exec() starts would have no effect.
  QTimer::singleShot(0, &window, [&window] {
    QTest::mouseClick(window.UnitWidget(Unit::打开文件按钮), Qt::LeftButton);
  });
  // -1 marks the fault, apart from 0 for a normal close and 1 for the time limit.
  EXPECT_EQ(RunEventLoop(), -1);
  EXPECT_TRUE(driver.ran());
  EXPECT_EQ(caption, "错误");
  EXPECT_TRUE(text.startsWith("运行时出错!")) << text.toStdString();
  EXPECT_TRUE(text.contains("缓冲区不足")) << text.toStdString();
}

}  // namespace
}  // namespace tavrin
