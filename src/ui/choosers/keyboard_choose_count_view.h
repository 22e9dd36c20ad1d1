#pragma once

#include "ui/choosers/choose_count_view.h"

namespace Korvane::Gushmore {

class Keyboard;

/// A count chooser whose number can also be typed on a keypad, with a blinking caret after it.
class KeyboardChooseCountView final : public ChooseCountView {
 public:
  void Declare(Fields& fields) override;
  void SetKeyboard(const Ref<Keyboard>& keyboard);

 private:
  void Start() override;
  void UpdateView() override;
  void OnNumberInput(int number) { SetCount(SaturatingAdd(SaturatingMultiply(Count(), 10), number)); }
  void OnDeleteNumber() { SetCount(Count() / 10); }
  void OnVisibilityChanged(bool visible);
  Routine BlinkCaret();

  Ref<Keyboard> _keyboard;
  Ref<Button> _keyboardButton;
  Ref<Object> _caret;
  Job _blinking;
};

}  // namespace Korvane::Gushmore
