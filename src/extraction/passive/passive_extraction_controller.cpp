#include "extraction/passive/passive_extraction_controller.h"

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/wallet/counter_manager.h"
#include "extraction/passive/passive_extraction_utils.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(PassiveExtractionController);

void PassiveExtractionController::RecalculateExtraction() {
  _extraction = PassiveExtractionUtils::GetPassiveExtraction();
}

void PassiveExtractionController::Reinitialize() {
  RecalculateExtraction();
  StopAllRoutines();
  StartRoutine(CreditEverySecond(_creditsBegun));
  _creditsBegun = true;
}

void PassiveExtractionController::OnEnable() {
  for (const auto key : {MessengerKeys::LOCATION_UPGRADE_COUNT_CHANGED, MessengerKeys::PremPurchased}) {
    Messenger::AddListener(key, this, &PassiveExtractionController::RecalculateExtraction);
  }
  Context::OnSaveReplaced().Add(this, &PassiveExtractionController::Reinitialize);
  Reinitialize();
}

void PassiveExtractionController::OnDisable() {
  Messenger::RemoveListeners(this);
  Context::OnSaveReplaced().RemoveAll(this);
  StopAllRoutines();
}

// The credits are one routine that each start takes up where the last one stopped, in the middle of its wait: so
// only the very first start waits a second before its first credit.
Routine PassiveExtractionController::CreditEverySecond(bool resumed) {
  if (!resumed) co_await Seconds(1);
  while (true) {
    if (_extraction.Value() > 0)
      Context::Wallet().AppendCounterValue(CounterType::OIL, static_cast<double>(_extraction.Value()));
    co_await Seconds(1);
  }
}

}  // namespace Korvane::Gushmore
