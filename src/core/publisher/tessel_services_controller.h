#pragma once

#include "engine/base/event.h"

namespace Korvane::Gushmore {

/// The player's sign-in to the game services, with their achievements and leaderboards screens.
class TesselServicesController final : public Tracked {
 public:
  /// Raised with whether the player is signed in.
  Event<bool> OnAuthStatusChanged;

  /// Signs in at once. `onLoginComplete` follows 3 s later, whatever the outcome.
  explicit TesselServicesController(Action onLoginComplete);

  void Login();
  void Logout();
  bool IsAuthenticated() const;
  void OpenAchievements();
  void OpenLeaderboard();
};

}  // namespace Korvane::Gushmore
