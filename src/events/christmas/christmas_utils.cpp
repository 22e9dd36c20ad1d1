/*
 * Keeps the event's state in the save data: a due time for each location and one toy count for
 * them all. Due times are absolute UTC ticks, so a wait goes on while the game is closed.
 */
#include "events/christmas/christmas_utils.h"

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/save/abstract_data_helper.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

// Saved games hold these exact spellings; a changed key would no longer find the stored value.
constexpr const char* kToysKey = "PlayerState.CRISTMAS_GIFTS_COUNT_PREF";

std::string GiftTimeKey(LocationType location) { return Concat("PlayerState.CRISTMAS_GIFT_TIME_PREF", location); }

}  // namespace

// Active until 14 January 2021 begins in UTC, with no earliest date.
bool ChristmasUtils::IsActiveChristmas() { return Clock::UtcTicks() < DateTime{2021, 1, 14}.ToTicks(); }

bool ChristmasUtils::GetGiftAvailable(LocationType location) {
  return Clock::UtcTicks() >= Context::DataHelper().GetLong(GiftTimeKey(location));
}

void ChristmasUtils::SetGiftTime(Ticks instant, LocationType location) {
  Context::DataHelper().SetLong(GiftTimeKey(location), instant);
}

std::int64_t ChristmasUtils::GetGiftsCount() { return Context::DataHelper().GetLong(kToysKey); }

double ChristmasUtils::AppendGiftsCount(std::int64_t count, float delay) {
  // Saved before the broadcast, so a listener that reads the count gets the new total.
  const auto total = static_cast<double>(Context::DataHelper().AppendLong(kToysKey, count));
  Messenger::Broadcast(MessengerKeys::CHANGE_CHRISTMAS_COUNT,
                       Bundle()
                           .Set(MessengerKeys::UPDATED_VALUE, total)
                           .Set(MessengerKeys::CHANGE_VALUE, static_cast<double>(count))
                           .Set(MessengerKeys::DELAY_VALUE, delay));
  return total;
}

}  // namespace Korvane::Gushmore
