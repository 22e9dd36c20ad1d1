#include "ui/buttons/touch_feedback.h"

#include "core/audio/play_sound.h"
#include "engine/widgets/button.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

// On waking, not at the start, which a feedback switched off from the outset never reaches.
void TouchFeedback::Awake() {
  if (const auto button = Get<Button>()) button->SetPressEffect(false);
}

void TouchFeedback::OnPointerDown(const PointerEvent&) {
  Restore();
  if (_needInternet && !Platform::Device().IsInternetReachable()) return;
  for (const Ref<Object>& object : Shrinking()) {
    _restingScales.emplace_back(object, object->Scale());
    object->SetScale(object->Scale() * _touchedScale);
  }
}

void TouchFeedback::OnPointerUp(const PointerEvent&) {
  // A button makes the sound itself.
  if (!Get<Button>()) PlaySound("button_click");
  Restore();
}

void TouchFeedback::Restore() {
  for (const auto& [object, scale] : std::exchange(_restingScales, {})) {
    if (object) object->SetScale(scale);
  }
}

}  // namespace Korvane::Gushmore
