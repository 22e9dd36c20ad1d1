#include "tutorial/pointers/tutorial_dublicate_button.h"

#include "engine/scene/clone.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(TutorialDublicateButton);

void TutorialDublicateButton::Copy(const Ref<Object>& original, const Ref<Button>& button, const Action& onClick) {
  _original = original;
  _copiedScale = original->WorldScale().y;
  Self().SetPosition(original->Position());
  const Clone clone(original, this);
  _focus = clone.Root();
  // The original may still be on its way in.
  _focus->SetActive(true);
  _focus->SetAlpha(1);
  _focus->SetTouchable(static_cast<bool>(button));
  FadeIn();
  if (!button) return;

  const Ref<Button> copy = clone.CopyOf(button);
  _focus = copy->GetObject();
  copy->SetInteractable(true);
  copy->OnClick.Add(this, [button, onClick] {
    onClick();
    if (button) button->OnClick.Invoke();
  });
}

void TutorialDublicateButton::StandAt(Vec2 position) {
  _followsPosition = false;
  Self().SetPosition(position);
}

void TutorialDublicateButton::LateUpdate() {
  if (!_original) return;
  if (_followsPosition) Self().SetPosition(_original->Position());
  // A dialog's panel grows as it opens.
  if (_copiedScale != 0) Self().SetScale(_original->WorldScale().y / _copiedScale);
}

}  // namespace Korvane::Gushmore
