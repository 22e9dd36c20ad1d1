/*
 * Stands in for a sign-in service with one that has no failure path: each request becomes a status
 * change posted to the frame queue, and until a sign-in has taken effect both screens are replaced
 * by a signed-out notice.
 */
#pragma once

#include <utility>

#include "platform/frame_queue.h"
#include "platform/game_services/game_services.h"
#include "platform/screens/system_screens.h"

namespace Korvane::Gushmore {

/// Signs in whoever sits at this computer.
class LocalGameServices final : public GameServicesClient {
 public:
  LocalGameServices(SystemScreens& screens, FrameQueue& queue) : _screens(screens), _queue(queue) {}

  void SetAuthStatusHandler(std::function<void(AuthStatus)> handler) override { _handler = std::move(handler); }
  void Authenticate() override;
  void SignOut() override { ChangeTo(AuthStatus::NotAvailable); }
  bool IsAuthenticated() const override { return _status == AuthStatus::Authenticated; }
  void ShowAchievements() override { Show(SystemNotice::Achievements); }
  void ShowLeaderboards() override { Show(SystemNotice::Leaderboards); }

 private:
  void ChangeTo(AuthStatus status);
  void Show(SystemNotice screen);

  SystemScreens& _screens;
  // Posted callbacks hold a bare pointer to this object, so it must outlive any pump that runs
  // them.
  FrameQueue& _queue;
  std::function<void(AuthStatus)> _handler;
  AuthStatus _status = AuthStatus::NotAvailable;
};

}  // namespace Korvane::Gushmore
