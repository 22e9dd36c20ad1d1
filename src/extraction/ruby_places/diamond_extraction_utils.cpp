/*
 * Keeps two saved numbers for each ruby place, the start time of its run and the rubies it will
 * pay, and derives the rest from them. The state is not stored: it is worked out from upgrades,
 * start time and clock at each call, so a run goes on while the game is closed. A cycle goes from
 * DrawYield through StartDiamondExtraction to YieldDiamonds, which makes the place ready again.
 * Payment and the check that a run is over belong to the caller.
 */
#include "extraction/ruby_places/diamond_extraction_utils.h"

#include <algorithm>
#include <string>

#include "core/boot/context.h"
#include "core/grants/game_balance_utils.h"
#include "core/math/math_a.h"
#include "core/messaging/messenger.h"
#include "core/save/abstract_data_helper.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "extraction/ruby_places/diamond_extraction_places_container.h"
#include "extraction/upgrades/location_upgrade_utils.h"

namespace Korvane::Gushmore {
namespace {

// The member's name is part of the key, so renaming a place would lose its saved run.
std::string StartKey(DiamondExtractionPlace place) {
  return Concat("DiamondExtractionUtils.EXTRACTION_START_TIME_", place);
}

std::string YieldKey(DiamondExtractionPlace place) {
  return Concat("DiamondExtractionUtils.EXTRACTION_DIAMONDS_COUNT_", place);
}

}  // namespace

DiamondExtractionPlaceState DiamondExtractionUtils::GetState(DiamondExtractionPlace place) {
  using enum DiamondExtractionPlaceState;
  const DiamondExtractionPlaceData& data = DiamondExtractionPlacesContainer::Get(place);
  // Both upgrades are needed, and this test comes first, so a place lacking one is blocked
  // whatever start time is saved.
  if (LocationUpgradeUtils::GetUpgradesCount(data.mainUpgrade) == 0 ||
      LocationUpgradeUtils::GetUpgradesCount(data.secondaryUpgrade) == 0) {
    return BLOCKED;
  }
  // Must precede the time test: a start of 0 leaves a negative remainder, which would pass for a
  // completed run.
  if (GetDiamondExtractionStart(place) == 0) return WAITING;
  return GetTimeToEnd(place) > 0 ? IN_PROGRESS : COMPLETED;
}

Ticks DiamondExtractionUtils::GetTimeToEnd(DiamondExtractionPlace place) {
  const Ticks duration = DiamondExtractionPlacesContainer::Get(place).Duration();
  // With a start of 100, a duration of 30 and a clock at 110, this is 100 + (30 - 110) = 20 ticks
  // left. The sum saturates, so an extreme saved start cannot overflow it.
  return SaturatingAdd(GetDiamondExtractionStart(place), duration - Clock::UtcTicks());
}

// Priced by the upper bound, not by the drawn yield, so the price gives no hint of the draw.
// TRAILER costs 7 ruby prices and pays 5 or 6 rubies.
double DiamondExtractionUtils::GetStartPrice(DiamondExtractionPlace place) {
  return GameBalanceUtils::GetDiamondPrice() *
         static_cast<double>(DiamondExtractionPlacesContainer::Get(place).maxYieldCount);
}

Ticks DiamondExtractionUtils::GetDiamondExtractionStart(DiamondExtractionPlace place) {
  return Context::DataHelper().GetLong(StartKey(place));
}

void DiamondExtractionUtils::SetStartDiamondExtractionTime(DiamondExtractionPlace place, Ticks time) {
  Context::DataHelper().SetLong(StartKey(place), time);
}

std::int64_t DiamondExtractionUtils::GetExtractedDiamonds(DiamondExtractionPlace place) {
  // A damaged yield below 0 finds nothing, and must take no rubies from the wallet.
  return std::max<std::int64_t>(Context::DataHelper().GetLong(YieldKey(place)), 0);
}

void DiamondExtractionUtils::SetExtractedDiamonds(DiamondExtractionPlace place, std::int64_t count) {
  Context::DataHelper().SetLong(YieldKey(place), count);
}

void DiamondExtractionUtils::DrawYield(DiamondExtractionPlace place) {
  const DiamondExtractionPlaceData& data = DiamondExtractionPlacesContainer::Get(place);
  SetExtractedDiamonds(place, MathA::Random(data.minYieldCount, data.maxYieldCount));
}

// Only stamps the time and announces it. The yield must have been drawn before and no money is
// taken here.
void DiamondExtractionUtils::StartDiamondExtraction(DiamondExtractionPlace place) {
  SetStartDiamondExtractionTime(place, Clock::UtcTicks());
  Messenger::Broadcast(MessengerKeys::DIAMOND_EXTRACTION_STARTED, Bundle().Set(MessengerKeys::CHANGED_ITEM, place));
}

// Works in any state, so callers must make sure that the run is over. The saved yield stays as it
// was, and the next cycle needs a new DrawYield.
std::int64_t DiamondExtractionUtils::YieldDiamonds(DiamondExtractionPlace place) {
  const std::int64_t rubies = GetExtractedDiamonds(place);
  // Back to 0, which GetState reads as WAITING. This happens before the broadcast, so listeners
  // already see the run as ended.
  SetStartDiamondExtractionTime(place, 0);
  Context::Wallet().AppendCounterValue(CounterType::RUBIES, static_cast<double>(rubies), 0, "jungle_extraction");
  Messenger::Broadcast(MessengerKeys::DIAMONDS_EXTRACTION_YIELD,
                       Bundle().Set(MessengerKeys::CHANGED_ITEM, place).Set(MessengerKeys::CHANGE_VALUE, rubies));
  return rubies;
}

// Resets start and yield of each place without a broadcast, so views do not hear of it from here.
void DiamondExtractionUtils::ClearState() {
  for (const DiamondExtractionPlaceData& data : DiamondExtractionPlacesContainer::GetAll()) {
    SetStartDiamondExtractionTime(data.type, 0);
    SetExtractedDiamonds(data.type, 0);
  }
}

}  // namespace Korvane::Gushmore
