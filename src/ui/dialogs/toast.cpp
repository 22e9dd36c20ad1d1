/*
 * Shows a message until its time is up or its area is clicked; both ways lead to Hide, which
 * destroys the object and runs the caller's handler.
 */
#include "ui/dialogs/toast.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(Toast);

void Toast::Declare(Fields& fields) {
  fields("messageText", _messageText)("titleText", _titleText)("closeArea", _closeArea)("delay", _delay);
}

void Toast::Show(const DialogText& text, const DialogText& title, Action onHide, std::optional<float> seconds) {
  _onHide = std::move(onHide);
  text.WriteTo(*_messageText);
  title.WriteTo(*_titleText);
  _closeArea->OnClick.Add(this, &Toast::Hide);
  Invoke(seconds.value_or(_delay), &Toast::Hide);
}

void Toast::Hide() {
  // Click and timer can both arrive; the second stops here.
  if (Self().IsDestroyed()) return;
  Self().Destroy();
  _onHide();
}

}  // namespace Korvane::Gushmore
