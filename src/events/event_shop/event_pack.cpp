/*
 * Credits what a pack holds: diamonds to the wallet, hours to the golden oil bonus and drones as
 * skips.
 */
#include "events/event_shop/event_pack.h"

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/sessions/player_state.h"
#include "core/wallet/counter_manager.h"
#include "events/holidays/holiday_utils.h"

namespace Korvane::Gushmore {

void EventPack::Grant() const {
  Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, static_cast<double>(diamondsCount), 0,
                                       "BigOilEventPremiumShop");
  HolidayUtils::AppendBigOilEventBonusX2(goldenOilHoursCount);
  PlayerState::AppendSkipExtractItems(oilDroneCount);
  // Sent last, so listeners that read the bonus or the skips find them already credited.
  Messenger::Broadcast(MessengerKeys::OIL_EVENT_X2_BONUS);
}

}  // namespace Korvane::Gushmore
