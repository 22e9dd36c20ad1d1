/*
 * Shows one flag through a pair of optional objects and, below a group, switches the other toggles
 * off when one goes on.
 */
#include "engine/widgets/toggle.h"

#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ToggleGroup);
GUSHMORE_COMPONENT(Toggle);

void Toggle::Declare(Fields& fields) {
  fields("isOn", _isOn)("interactable", _interactable)("onObject", _onObject)("offObject", _offObject);
}

// The others go off before this toggle raises its own event, so listeners hear of them first. That
// inner call passes false and therefore goes no deeper. Toggles of a nested group belong to their
// own nearest group and are skipped.
void Toggle::Set(bool on, bool notify) {
  if (std::exchange(_isOn, on) == on) return;
  ShowState();
  if (const auto group = Self().GetInParents<ToggleGroup>(); group && on) {
    for (const auto& other : group->GetObject()->GetAllInChildren<Toggle>(Search::All)) {
      if (other.Get() != this && other->Self().GetInParents<ToggleGroup>() == group) other->Set(false, notify);
    }
  }
  if (notify) OnValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  Button::OnAnyClick().Invoke();
  SetIsOn(!_isOn || Self().GetInParents<ToggleGroup>());
}

void Toggle::ShowState() {
  if (_onObject) _onObject->SetActive(_isOn);
  if (_offObject) _offObject->SetActive(!_isOn);
}

}  // namespace Korvane::Gushmore
