#pragma once

#include <functional>

namespace Korvane::Gushmore {

enum class AuthStatus { NotAvailable, Authenticating, Authenticated };

/// The player's sign-in, with the achievements and leaderboards screens.
class GameServicesClient {
 public:
  virtual ~GameServicesClient() = default;

  /// Replaces the handler set before.
  virtual void SetAuthStatusHandler(std::function<void(AuthStatus)> handler) = 0;
  virtual void Authenticate() = 0;
  /// Reports `NotAvailable`.
  virtual void SignOut() = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;
};

}  // namespace Korvane::Gushmore
