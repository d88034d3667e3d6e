/*
 * Routes every setter through Assign, which stores the value in the unit's state and then calls
 * the observers with the unit and the property. Observers are not handed the value, so they read
 * it back through State.
 */
#include "common/unit_model.h"

#include <utility>

namespace tavrin {

void UnitModel::SetText(Unit unit, Text text) {
  Assign(unit, &UnitState::text, std::move(text), UnitProperty::Text);
}

void UnitModel::SetVisible(Unit unit, bool visible) {
  Assign(unit, &UnitState::visible, visible, UnitProperty::Visible);
}

void UnitModel::SetEnabled(Unit unit, bool enabled) {
  Assign(unit, &UnitState::enabled, enabled, UnitProperty::Enabled);
}

void UnitModel::SetLeft(Unit unit, int left) {
  Assign(unit, &UnitState::left, left, UnitProperty::Left);
}

void UnitModel::SetTop(Unit unit, int top) { Assign(unit, &UnitState::top, top, UnitProperty::Top); }

void UnitModel::SetWidth(Unit unit, int width) {
  Assign(unit, &UnitState::width, width, UnitProperty::Width);
}

template <typename T>
void UnitModel::Assign(Unit unit, T UnitState::*field, T value, UnitProperty property) {
  units_[UnitIndex(unit)].*field = std::move(value);
  // The store above comes first, so an observer reading the state sees the new value. Setting an
  // equal value notifies too.
  for (const Observer& observer : observers_) observer(unit, property);
}

}  // namespace tavrin
