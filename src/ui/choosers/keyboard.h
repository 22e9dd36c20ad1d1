#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Button;

/// A numeric keypad that slides in and out.
class Keyboard final : public Component {
 public:
  Event<int> OnNumberInput;
  Event<> OnDeleteNumber;
  Event<bool> OnVisibilityChanged;

  void Declare(Fields& fields) override;

  bool Visible() const { return _visible; }
  void Show() { Slide(true, false); }
  void Hide() { Slide(false, false); }
  void HideImmediately() { Slide(false, true); }

  void InputNumber(int number) { OnNumberInput.Invoke(number); }
  void DeleteNumber() { OnDeleteNumber.Invoke(); }

 private:
  void Awake() override { _visiblePosition = Self().AnchoredPosition(); }
  void Start() override;
  void Slide(bool visible, bool atOnce);

  /// The button at index i types the digit i.
  std::vector<Ref<Button>> _numberButtons;
  Ref<Button> _delButton;
  Ref<Button> _hideButton;
  Vec2 _hiddenPosition;
  Vec2 _visiblePosition;
  bool _visible = true;
};

}  // namespace Korvane::Gushmore
