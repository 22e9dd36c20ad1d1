/*
 * Connects the dunes' buttons to their dialogs, to the machine upgrade and to the skip. Clicks are
 * bound once on waking, while the messenger listeners last only from enabling to disabling. A skip
 * takes one item, adds up what the machine and the working pumps would bring, credits the sum and
 * reports it in a dialog.
 */
#include "events/sand_dunes/sand_dunes_location_controller.h"

#include <cstdint>
#include <string>

#include "core/messaging/messenger.h"
#include "core/sessions/player_state.h"
#include "engine/scene/scenes.h"
#include "events/sand_dunes/golden_oil_utils.h"
#include "extraction/upgrade_views/location_upgrade_views_controller.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(SandDunesLocationController);

void SandDunesLocationController::Declare(Fields& fields) {
  fields("battlePassButton", _battlePassButton)("premShopButton", _premShopButton)("skipButton", _skipExtract);
  fields("skipCount", _skipCount)("upgradeButton", _upgradeMachineButton)("fountains", _fountains);
}

void SandDunesLocationController::Awake() {
  // Drawn directly, since the listener added in `OnEnable` reacts only to later changes.
  UpdateCount();
  _battlePassButton->OnClick.Add(this, &SandDunesLocationController::ShowBattlePass);
  _premShopButton->OnClick.Add(this, &SandDunesLocationController::ShowEventPremShop);
  _skipExtract->OnClick.Add(this, &SandDunesLocationController::SkipExtractPumps);
  // The upgrade button has no `Awake` of its own. Without this call it would show no price and
  // would not follow the balance.
  _upgradeMachineButton->Init();
  _upgradeMachineButton->GetButton().OnClick.Add(this, &SandDunesLocationController::UpgradeMachine);
}

void SandDunesLocationController::OnEnable() {
  Messenger::AddListener(MessengerKeys::BigOilEventMachineLevelChanged, this,
                         [this] { _upgradeMachineButton->UpdateView(); });
  Messenger::AddListener(MessengerKeys::OIL_EVENT_SKIP_EXTRACT, this, &SandDunesLocationController::UpdateCount);
  // The buildings come from the pass, so no closing list of upgrades announces them.
  Messenger::AddListener(MessengerKeys::LOCATION_UPGRADE_COUNT_CHANGED, this,
                         [] { Scenes::Find<LocationUpgradeViewsController>()->UpdateAllVisibility(); });
}

// The listeners were all added with `this` as owner, so one call drops them; left in place, they
// would be added a second time on the next enabling.
void SandDunesLocationController::OnDisable() { Messenger::RemoveListeners(this); }

void SandDunesLocationController::ShowBattlePass() const { Dialogs().ShowBattlePasDialog(); }

void SandDunesLocationController::ShowEventPremShop() const { Dialogs().ShowBigOilEventPremiumShopDialog(); }

void SandDunesLocationController::SkipExtractPumps() const {
  // The count is checked again at the click; with nothing left to spend, the button is only
  // redrawn and no oil is paid.
  if (PlayerState::GetSkipExtractItems() < 1) return UpdateCount();
  PlayerState::AppendSkipExtractItems(-1);
  std::int64_t amount = GoldenOilUtils::GetMachineSkipExtraction();
  // Idle pumps add nothing: a machine share of 500, working pumps of 200 and 300 and one idle pump
  // make 1000, which is both credited and shown.
  for (const OilFountain& fountain : _fountains->GetFountains()) {
    if (fountain.pumpController->IsWorking())
      amount += fountain.pumpController->GetXHoursExtract(GoldenOilUtils::kSkippedHours);
  }
  GoldenOilUtils::Credit(amount);
  Dialogs().ShowBigOilEventSkipExtractDialog(amount);
}

void SandDunesLocationController::UpdateCount() const {
  const std::int64_t count = PlayerState::GetSkipExtractItems();
  _skipCount->SetText(std::to_string(count));
  _skipExtract->SetInteractable(count > 0);
}

}  // namespace Korvane::Gushmore
