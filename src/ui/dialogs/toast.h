#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "ui/dialogs/dialog_text.h"

namespace Korvane::Gushmore {

class Button;

/// A short message that goes by itself or at a tap. It is no dialog: the game and the back key ignore it.
class Toast final : public Component {
 public:
  void Declare(Fields& fields) override;

  void Show(const DialogText& text, const DialogText& title, Action onHide, std::optional<float> seconds);
  void Hide();

 private:
  Ref<Text> _messageText;
  Ref<Text> _titleText;
  Ref<Button> _closeArea;
  float _delay = 3;
  Action _onHide;
};

}  // namespace Korvane::Gushmore
