/*
 * Keeps the state and passes changes on.
 */
#include "ui/buttons/toggle_button.h"

#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

void ToggleButton::SetIsChecked(bool checked) {
  _isChecked = checked;
  // The look is updated before the event, so listeners see both state and picture current.
  UpdateState();
  OnCheckChanged.Invoke(checked);
}

void ToggleButton::Start() {
  Get<Button>()->OnClick.Add(this, [this] { SetIsChecked(!_isChecked); });
}

}  // namespace Korvane::Gushmore
