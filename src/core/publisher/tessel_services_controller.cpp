/*
 * Passes sign-in, sign-out and the achievement and leaderboard screens on to
 * `Platform::GameServices()`, and turns its status reports into one event.
 */
#include "core/publisher/tessel_services_controller.h"

#include <utility>

#include "core/scheduling/delayed_callback.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kLoginSeconds = 3;

}  // namespace

TesselServicesController::TesselServicesController(Action onLoginComplete) {
  // Set before `Login`, so that an answer to that first request finds the handler in place. A
  // status other than `Authenticated` is reported as false.
  Platform::GameServices().SetAuthStatusHandler(Callback<AuthStatus>(
      this, [this](AuthStatus status) { OnAuthStatusChanged.Invoke(status == AuthStatus::Authenticated); }));
  Login();
  Context::DelayedCallback().Invoke(kLoginSeconds, std::move(onLoginComplete));
}

void TesselServicesController::Login() { Platform::GameServices().Authenticate(); }

void TesselServicesController::Logout() { Platform::GameServices().SignOut(); }

bool TesselServicesController::IsAuthenticated() const { return Platform::GameServices().IsAuthenticated(); }

void TesselServicesController::OpenAchievements() { Platform::GameServices().ShowAchievements(); }

void TesselServicesController::OpenLeaderboard() { Platform::GameServices().ShowLeaderboards(); }

}  // namespace Korvane::Gushmore
