/*
 * Status changes go through the frame queue, so _status changes and the handler hears of it only
 * when the queue is pumped.
 */
#include "platform/game_services/local_game_services.h"

namespace Korvane::Gushmore {

void LocalGameServices::Authenticate() {
  // If already signed in, the handler just hears Authenticated again.
  if (!IsAuthenticated()) ChangeTo(AuthStatus::Authenticating);
  ChangeTo(AuthStatus::Authenticated);
}

void LocalGameServices::ChangeTo(AuthStatus status) {
  _queue.Post([this, status] {
    _status = status;
    // A copy, because the handler may replace itself.
    if (const auto handler = _handler) handler(status);
  });
}

void LocalGameServices::Show(SystemNotice screen) {
  _screens.ShowNotice(IsAuthenticated() ? screen : SystemNotice::SignedOut);
}

}  // namespace Korvane::Gushmore
