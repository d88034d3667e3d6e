#pragma once

#include <array>
#include <functional>
#include <vector>

#include "common/text.h"
#include "common/unit.h"

namespace tavrin {

// What one unit shows: the single source of truth that a view mirrors.
struct UnitState {
  Text text;
  bool visible = true;
  bool enabled = true;
  int left = 0;
  int top = 0;
  int width = 0;
};

enum class UnitProperty { Text, Visible, Enabled, Left, Top, Width };

// The result fields and every other unit of the window, with the operations the
// identification and the handlers perform on them. A text read back is the text
// last set. Every change is reported to the observers, in the order it happens.
class UnitModel {
 public:
  using Observer = std::function<void(Unit, UnitProperty)>;

  explicit UnitModel(const std::array<UnitState, kUnitCount>& initial) : units_(initial) {}

  const UnitState& State(Unit unit) const { return units_[UnitIndex(unit)]; }
  const Text& GetText(Unit unit) const { return State(unit).text; }

  void SetText(Unit unit, Text text);
  void SetVisible(Unit unit, bool visible);
  void SetEnabled(Unit unit, bool enabled);
  void SetLeft(Unit unit, int left);
  void SetTop(Unit unit, int top);
  void SetWidth(Unit unit, int width);

  void AddObserver(Observer observer) { observers_.push_back(std::move(observer)); }

 private:
  template <typename T>
  void Assign(Unit unit, T UnitState::*field, T value, UnitProperty property);

  std::array<UnitState, kUnitCount> units_;
  std::vector<Observer> observers_;
};

}  // namespace tavrin
