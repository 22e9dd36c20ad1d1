/*
 * Adds keypad input and a caret to the count view. Digits and deletions end in the base's
 * SetCount, so typed counts are clamped like the buttons' and the redraw moves the caret: 12 and
 * then 5 ask for 125. The keypad's visibility starts and stops the blinking.
 */
#include "ui/choosers/keyboard_choose_count_view.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "ui/choosers/keyboard.h"
#include "ui/helpers/view_utils.h"
#include "ui/text/localized_text.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kCaretShownSeconds = 0.3F;
constexpr float kCaretHiddenSeconds = 0.2F;

}  // namespace

GUSHMORE_COMPONENT(KeyboardChooseCountView);

void KeyboardChooseCountView::Declare(Fields& fields) {
  ChooseCountView::Declare(fields);
  fields("keyboard", _keyboard)("keyboardButton", _keyboardButton)("caret", _caret);
}

void KeyboardChooseCountView::Start() {
  ChooseCountView::Start();
  if (_keyboardButton) {
    _keyboardButton->OnClick.Add(this, [this] {
      if (_keyboard) _keyboard->Show();
    });
  }
  SetKeyboard(_keyboard);
  // Comes after SetKeyboard, so that the hide event reaches this view and stops the caret.
  if (_keyboard) _keyboard->HideImmediately();
}

void KeyboardChooseCountView::SetKeyboard(const Ref<Keyboard>& keyboard) {
  // Taking the handlers off first means that setting the same keypad again does not enter each
  // digit twice.
  if (_keyboard) {
    _keyboard->OnNumberInput.RemoveAll(this);
    _keyboard->OnDeleteNumber.RemoveAll(this);
    _keyboard->OnVisibilityChanged.RemoveAll(this);
  }
  _keyboard = keyboard;
  if (_keyboard) {
    _keyboard->OnNumberInput.Add(this, &KeyboardChooseCountView::OnNumberInput);
    _keyboard->OnDeleteNumber.Add(this, &KeyboardChooseCountView::OnDeleteNumber);
    _keyboard->OnVisibilityChanged.Add(this, &KeyboardChooseCountView::OnVisibilityChanged);
  }
  OnVisibilityChanged(_keyboard && _keyboard->Visible());
}

void KeyboardChooseCountView::UpdateView() {
  ChooseCountView::UpdateView();
  const Ref<Object> label = CountText()->GetObject();
  // Text wider than its label counts as the label's width, which limits how far right the caret
  // goes.
  const float width = std::min(ViewUtils::GetOneLineTextWidth(*label->Get<Text>()), label->Size().x);
  _caret->SetLocalPosition({width / 2 * label->Scale().x, _caret->LocalPosition().y});
}

void KeyboardChooseCountView::OnVisibilityChanged(bool visible) {
  // Ends the old routine before another can start, and it may have stopped while the caret was
  // shown.
  _blinking.Stop();
  _caret->SetActive(false);
  if (visible) _blinking = StartRoutine(BlinkCaret());
}

Routine KeyboardChooseCountView::BlinkCaret() {
  while (true) {
    _caret->SetActive(true);
    co_await Seconds(kCaretShownSeconds);
    _caret->SetActive(false);
    co_await Seconds(kCaretHiddenSeconds);
  }
}

}  // namespace Korvane::Gushmore
