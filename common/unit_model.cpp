#include "common/unit_model.h"

#include <utility>

namespace tavrin {

void UnitModel::SetText(Unit unit, Text text) {
  units_[UnitIndex(unit)].text = std::move(text);
  Changed(unit, UnitProperty::Text);
}

void UnitModel::SetVisible(Unit unit, bool visible) {
  units_[UnitIndex(unit)].visible = visible;
  Changed(unit, UnitProperty::Visible);
}

void UnitModel::SetEnabled(Unit unit, bool enabled) {
  units_[UnitIndex(unit)].enabled = enabled;
  Changed(unit, UnitProperty::Enabled);
}

void UnitModel::SetLeft(Unit unit, int left) {
  units_[UnitIndex(unit)].left = left;
  Changed(unit, UnitProperty::Left);
}

void UnitModel::SetTop(Unit unit, int top) {
  units_[UnitIndex(unit)].top = top;
  Changed(unit, UnitProperty::Top);
}

void UnitModel::SetWidth(Unit unit, int width) {
  units_[UnitIndex(unit)].width = width;
  Changed(unit, UnitProperty::Width);
}

void UnitModel::Changed(Unit unit, UnitProperty property) {
  for (const Observer& observer : observers_) observer(unit, property);
}

}  // namespace tavrin
