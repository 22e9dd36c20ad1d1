/*
 * Subscribes to the main button at the start and raises the other button's `OnClick` directly,
 * with no pointer event.
 */
#include "ui/helpers/custom_button.h"

#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(CustomButton);

void CustomButton::Declare(Fields& fields) { fields("mainButton", _mainButton)("buttonToPress", _buttonToPress); }

void CustomButton::Start() {
  _mainButton->OnClick.Add(this, [this] { _buttonToPress->OnClick.Invoke(); });
}

}  // namespace Korvane::Gushmore
