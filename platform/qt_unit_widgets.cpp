#include "platform/qt_unit_widgets.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>

#include "platform/qt_fonts.h"

namespace tavrin {
namespace {

Qt::Alignment QtAlignment(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Centre:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlignment::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlignment::Left:
    case TextAlignment::None:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// Only the roles set here become the widget's own; the rest follow the theme.
QPalette WithTextColour(QPalette palette, QPalette::ColorRole role, std::int32_t rgb) {
  if (rgb != kNoColour) palette.setColor(role, QColor::fromRgb(static_cast<QRgb>(rgb)));
  return palette;
}

QWidget* CreateLabel(const UnitDescription& unit, QWidget* parent) {
  auto* label = new QLabel(parent);
  // Image bytes become label text; they must never be read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setAlignment(QtAlignment(unit.alignment));
  label->setPalette(WithTextColour(label->palette(), QPalette::WindowText, unit.text_colour));
  return label;
}

QWidget* CreateEditBox(const UnitDescription& unit, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setAlignment(QtAlignment(unit.alignment));
  edit->setReadOnly(unit.editing != Editing::Editable);
  // Dropped files belong to the window; an edit box must not take them as text.
  edit->setAcceptDrops(false);
  edit->setTextMargins(0, 0, 0, 0);
  QPalette palette = WithTextColour(edit->palette(), QPalette::Text, unit.text_colour);
  palette.setColor(QPalette::Base, Qt::white);
  edit->setPalette(palette);
  return edit;
}

QWidget* CreateSeparator(const UnitDescription& unit, QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(unit.width > unit.height ? QFrame::HLine : QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QWidget* CreateWidgetOfKind(const UnitDescription& unit, QWidget* parent) {
  switch (unit.kind) {
    case UnitKind::Label:
      return CreateLabel(unit, parent);
    case UnitKind::EditBox:
      return CreateEditBox(unit, parent);
    case UnitKind::Button:
      return new QPushButton(parent);
    case UnitKind::SplitterBar:
      return CreateSeparator(unit, parent);
    case UnitKind::DropTarget:
    case UnitKind::CommonDlg:
      break;
  }
  return nullptr;
}

}  // namespace

QWidget* CreateUnitWidget(const UnitDescription& unit, QWidget* parent) {
  QWidget* widget = CreateWidgetOfKind(unit, parent);
  if (widget == nullptr) return nullptr;
  widget->setObjectName(QString::fromUtf8(unit.name.data(), unit.name.size()));
  widget->setFont(QtFontFor(unit.font));
  return widget;
}

void ShowUnitText(QWidget* widget, UnitKind kind, const Text& text) {
  const QString shown = QString::fromStdString(text);
  switch (kind) {
    case UnitKind::Label:
      static_cast<QLabel*>(widget)->setText(shown);
      break;
    case UnitKind::EditBox: {
      auto* edit = static_cast<QLineEdit*>(widget);
      // The text the user just typed comes back from the model: setting it again
      // would only move the cursor.
      if (edit->text() == shown) break;
      edit->setText(shown);
      // A text wider than its box shows from its start, as the user reads it.
      edit->setCursorPosition(0);
      break;
    }
    case UnitKind::Button:
      static_cast<QPushButton*>(widget)->setText(shown);
      break;
    case UnitKind::SplitterBar:
    case UnitKind::DropTarget:
    case UnitKind::CommonDlg:
      break;
  }
}

}  // namespace tavrin
