/*
 * Adds to the purchase count when a location's or a machine's upgrade count changes, from setup
 * until disabled.
 */
#include "progression/achievements/achievements_controller.h"

#include "core/messaging/messenger.h"
#include "core/sessions/game_state_utils.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(AchievementsController);

void AchievementsController::Setup() {
  for (const auto message :
       {MessengerKeys::LOCATION_UPGRADE_COUNT_CHANGED, MessengerKeys::MACHINE_UPGRADE_COUNT_CHANGED}) {
    // Adds 1 per message, however far the upgrade count moved.
    Messenger::AddListener(message, this, [] { GameStateUtils::AppendPurchasesCount(1); });
  }
  OnComplete();
}

void AchievementsController::OnDisable() { Messenger::RemoveListeners(this); }

}  // namespace Korvane::Gushmore
