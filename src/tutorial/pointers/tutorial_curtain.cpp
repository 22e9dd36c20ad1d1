/*
 * Compares the open dialogs with the expected ones whenever Update is called, and tells the step's
 * visuals through the messenger to hide or show.
 */
#include "tutorial/pointers/tutorial_curtain.h"

#include <algorithm>
#include <utility>

#include "core/messaging/messenger.h"
#include "tutorial/pointers/open_dialogs.h"

namespace Korvane::Gushmore {

void TutorialCurtain::Reset() {
  _expected = OpenDialogs();
  _alsoWhile = nullptr;
  SetDown(false);
}

void TutorialCurtain::Update() {
  const auto isUnexpected = [this](const Ref<Dialog>& dialog) { return std::ranges::count(_expected, dialog) == 0; };
  SetDown(std::ranges::any_of(OpenDialogs(), isUnexpected) || (_alsoWhile && _alsoWhile()));
}

void TutorialCurtain::SetDown(bool down) {
  // Only a change is broadcast, so a call in every frame does not repeat the message.
  if (std::exchange(_down, down) == down) return;
  Messenger::Broadcast(down ? MessengerKeys::HIDE_TUTOR_STAFF : MessengerKeys::SHOW_TUTOR_STAFF);
}

}  // namespace Korvane::Gushmore
