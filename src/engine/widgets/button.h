#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/sprite_graphic.h"

namespace Korvane::Gushmore {

/// Reports taps on its object's rectangle or collider, and on the images below it.
class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  Event<> OnClick;
  /// Raised before `OnClick` by every button that is not `silent`.
  static Event<>& OnAnyClick();

  void Declare(Fields& fields) override;
  bool IsCloned() const override { return true; }

  /// Does what a tap does: nothing on a button that is hidden or not interactable.
  void Click();

  bool IsInteractable() const override { return _interactable; }
  void SetInteractable(bool interactable);
  /// Whether a button that is not interactable looks so.
  void SetGreyWhenDisabled(bool grey);
  void SetPressEffect(bool sinks) { _pressEffect = sinks; }
  void SetSilent(bool silent) { _silent = silent; }
  /// The button's face: its `target`, or else the picture on its own object.
  Ref<SpriteGraphic> Target() const;

 private:
  void OnEnable() override { ShowState(); }
  void OnDisable() override { Rise(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Rise(); }
  void OnPointerClick(const PointerEvent&) override { Click(); }
  void Rise();
  void ShowState();

  bool _interactable = true;
  bool _pressEffect = true;
  bool _greyWhenDisabled = true;
  bool _silent = false;
  Sprite _disabledSprite;
  Ref<SpriteGraphic> _target;
  std::optional<Vec2> _restingScale;
};

}  // namespace Korvane::Gushmore
