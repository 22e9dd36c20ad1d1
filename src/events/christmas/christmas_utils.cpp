#include "events/christmas/christmas_utils.h"

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/save/data_helper.h"
#include "engine/base/clock.h"

namespace Korvane::Gushmore {

bool ChristmasUtils::IsActiveChristmas() { return Clock::UtcTicks() < DateTime{2021, 1, 14}.ToTicks(); }

double ChristmasUtils::AppendGiftsCount(std::int64_t count, float delay) {
  const auto total =
      static_cast<double>(Context::DataHelper().AppendLong("PlayerState.CRISTMAS_GIFTS_COUNT_PREF", count));
  Messenger::Broadcast(MessengerKeys::CHANGE_CHRISTMAS_COUNT,
                       Bundle()
                           .Set(MessengerKeys::UPDATED_VALUE, total)
                           .Set(MessengerKeys::CHANGE_VALUE, static_cast<double>(count))
                           .Set(MessengerKeys::DELAY_VALUE, delay));
  return total;
}

}  // namespace Korvane::Gushmore
