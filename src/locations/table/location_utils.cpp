/*
 * Keeps the unlock progress of locations as numbers in the saved data, one key per location and
 * fact, and derives a location's state from them together with the price and wait in the table. No
 * timer runs here: a finished wait is noticed when a state is asked for, and that query then
 * stores the opening. Several setters also broadcast their change to listeners.
 */
#include "locations/table/location_utils.h"

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "tutorial/model/tutorial_utils.h"

namespace Korvane::Gushmore {
namespace {

using enum LocationType;

constexpr int kCasinoOpeningStep = 710;

// The type is part of each key, so renaming an enumerator would cut it off from the progress saved
// under its old name.
std::string OpenedKey(LocationType type) { return Concat("LocationUtils.PURCHASED_", type); }
std::string UnlockStartKey(LocationType type) { return Concat("LocationUtils.UNLOCK_START_", type); }
std::string VisitsKey(LocationType type) { return Concat("LocationUtils.LOCATION_VISITS_COUNTER_", type); }

// Read by both ClearState and IsSpecial, so a type added here is kept through a reset and also
// becomes special.
bool SurvivesReset(LocationType type) {
  return type == ISLAND || type == CASINO || type == LABORATORY || type == MINE || type == FORGE;
}

}  // namespace

LocationState LocationUtils::GetLocationState(LocationType type) {
  if (type == TAX) return LocationState::HIDDEN;
  // Decided before the table is consulted, because the casino's row has price 0 and no wait, which
  // IsOpened takes as open from the start.
  if (type == CASINO) {
    const bool reached = TutorialUtils::IsFinished(TUTOR_BRANCH::MINE, kCasinoOpeningStep) || GetVisitsCount(type) > 0;
    return reached ? LocationState::OPENED : LocationState::HIDDEN;
  }
  return GetLocationState(LocationsContainer::Get(type));
}

LocationState LocationUtils::GetLocationState(const Location& location) {
  if (IsOpened(location)) return LocationState::OPENED;

  const auto price = static_cast<double>(location.price.Value());
  const bool forSale = price > 0;
  if (forSale && Context::Wallet().GetCounterValue(CounterType::MONEY) > price) return LocationState::WAIT_FOR_PURCHASE;
  // Without a started unlock, a priced location waits for its buyer, while an unpriced one such as
  // the island stays hidden.
  if (GetStartUnlockTime(location) <= 0) return forSale ? LocationState::WAIT_FOR_PURCHASE : LocationState::HIDDEN;
  if (Clock::UtcTicks() < GetUnlockEndTime(location.type)) return LocationState::UNLOCKING;
  // Stored before it is broadcast, so a listener that asks for the state again gets OPENED from
  // the IsOpened check above.
  SetOpened(location, true);
  return LocationState::OPENED;
}

LocationState LocationUtils::GetSpecialLocationsState(LocationType type) {
  // Price and opened flag are not looked at, so a location opened without a started unlock is
  // still hidden here.
  if (GetStartUnlockTime(type) <= 0) return LocationState::HIDDEN;
  if (Clock::UtcTicks() < GetUnlockEndTime(type)) return LocationState::UNLOCKING;
  SetOpenedSilent(type, true);
  return LocationState::OPENED;
}

bool LocationUtils::IsSpecial(LocationType type) { return type == TAX || SurvivesReset(type); }

bool LocationUtils::IsOpened(const Location& location) {
  // Home, bank and map pass on their table row alone, and SetOpened with false cannot close them.
  const bool alwaysOpen = location.price.Value() == 0 && location.unlockMinutes == 0;
  return alwaysOpen || Context::DataHelper().GetLong(OpenedKey(location.type)) > 0;
}

void LocationUtils::SetOpened(LocationType type, bool opened) {
  SetOpenedSilent(type, opened);
  Messenger::Broadcast(MessengerKeys::LOCATION_OPEN_STATE_CHANGED,
                       Bundle().Set(MessengerKeys::CHANGED_ITEM, type).Set(MessengerKeys::UPDATED_VALUE, opened));
}

void LocationUtils::SetOpenedSilent(LocationType type, bool opened) {
  Context::DataHelper().SetLong(OpenedKey(type), opened ? 1 : 0);
}

void LocationUtils::StartUnlock(LocationType type) { SetStartUnlockTime(type, Clock::UtcTicks()); }

void LocationUtils::SetStartUnlockTime(LocationType type, Ticks start) {
  Context::DataHelper().SetLong(UnlockStartKey(type), start);
  Messenger::Broadcast(MessengerKeys::LOCATION_UNLOCK_STARTED,
                       Bundle().Set(MessengerKeys::CHANGED_ITEM, type).Set(MessengerKeys::TIME_VALUE, start));
}

Ticks LocationUtils::GetStartUnlockTime(LocationType type) {
  return Context::DataHelper().GetLong(UnlockStartKey(type));
}

Ticks LocationUtils::GetUnlockEndTime(LocationType type) {
  // Meaningful only after a start: with 0 stored, the result is just the duration, so both state
  // methods test the start time first.
  return SaturatingAdd(GetStartUnlockTime(type), LocationsContainer::Get(type).UnlockDuration());
}

void LocationUtils::ResetStartTime(const Location& location) {
  Context::DataHelper().SetLong(UnlockStartKey(location.type), 0);
}

void LocationUtils::SetBlockRemoved(LocationType type, bool removed) {
  Context::DataHelper().SetLong(Concat("LocationUtils.BLOCK_REMOVED_", type), removed ? 1 : 0);
  Messenger::Broadcast(MessengerKeys::LOCATION_BLOCK_REMOVED_STATE_CHANGED,
                       Bundle().Set(MessengerKeys::CHANGED_ITEM, type).Set(MessengerKeys::UPDATED_VALUE, removed));
}

std::int64_t LocationUtils::GetVisitsCount(LocationType type) { return Context::DataHelper().GetLong(VisitsKey(type)); }

void LocationUtils::AppendVisits(LocationType type, std::int64_t delta) {
  const std::int64_t total = Context::DataHelper().AppendLong(VisitsKey(type), delta);
  Messenger::Broadcast(MessengerKeys::LOCATION_VISITS_COUNT_CHANGED, Bundle()
                                                                         .Set(MessengerKeys::CHANGED_ITEM, type)
                                                                         .Set(MessengerKeys::UPDATED_VALUE, total)
                                                                         .Set(MessengerKeys::CHANGE_VALUE, delta));
}

void LocationUtils::SetVisits(LocationType type, std::int64_t count) {
  Context::DataHelper().SetLong(VisitsKey(type), count);
}

void LocationUtils::ClearState() {
  // Read before the loop, which clears both the flag and the start time.
  const bool cityWasReached = IsOpened(BIG_CITY) || GetStartUnlockTime(BIG_CITY) > 0;
  for (const Location& location : LocationsContainer::GetAll()) {
    if (SurvivesReset(location.type)) continue;
    ResetStartTime(location);
    SetBlockRemoved(location, false);
    SetOpened(location, false);
    // Goes through AppendVisits so that the drop is broadcast: 7 visits give a delta of -7 and a
    // total of 0.
    AppendVisits(location, SaturatingSubtract(0, GetVisitsCount(location)));
  }
  if (cityWasReached) StartUnlock(BIG_CITY);
}

}  // namespace Korvane::Gushmore
