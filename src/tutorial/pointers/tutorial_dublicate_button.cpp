#include "tutorial/pointers/tutorial_dublicate_button.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(TutorialDublicateButton);

void TutorialDublicateButton::Copy(const Ref<Object>& original, const Ref<Button>& button, const Action& onClick) {
  _original = original;
  _copiedScale = original->WorldScale().y;
  Self().SetPosition(original->Position());
  const Clone clone(original, this);
  _focus = clone.Root();
  for (const auto& child : original->Children()) PairParts(child, clone);
  for (const auto& text : original->GetAllInChildren<Text>(Search::All)) {
    if (const auto copy = clone.CopyOf(text)) _texts.push_back({text, copy});
  }
  for (const auto& image : original->GetAllInChildren<Image>(Search::All)) {
    if (const auto copy = clone.CopyOf(image); copy && image->GetObject() != original) _images.push_back({image, copy});
  }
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
  FollowLooks();
}

void TutorialDublicateButton::PairParts(const Ref<Object>& original, const Clone& clone) {
  if (const auto copy = clone.CopyOf(original)) _parts.push_back({original, copy});
  for (const auto& child : original->Children()) PairParts(child, clone);
}

void TutorialDublicateButton::FollowLooks() const {
  // A control may change its face while it is shown, as the contract button does when a contract starts or ends.
  for (const auto& [original, copy] : _parts) {
    if (original && copy && copy->IsActiveSelf() != original->IsActiveSelf()) copy->SetActive(original->IsActiveSelf());
  }
  for (const auto& [original, copy] : _texts) {
    if (original && copy && copy->GetText() != original->GetText()) copy->SetText(original->GetText());
  }
  // A bar fills either by its fill amount or by the size of its image.
  for (const auto& [original, copy] : _images) {
    if (!original || !copy) continue;
    copy->SetFillAmount(original->FillAmount());
    Object& from = *original->GetObject();
    Object& to = *copy->GetObject();
    if (to.SizeDelta() != from.SizeDelta()) to.SetSizeDelta(from.SizeDelta());
    if (to.AnchoredPosition() != from.AnchoredPosition()) to.SetAnchoredPosition(from.AnchoredPosition());
  }
}

}  // namespace Korvane::Gushmore
