/*
 * Keeps each holiday's currency in the save and broadcasts its changes. An append writes the
 * count, then the shared record, and sends the message last, so listeners that read the count find
 * the new one.
 */
#include "events/holidays/holiday_value_counter.h"

#include <string>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

// One record serves all holidays.
constexpr const char* kMaxCountKey = "HolidayCounter.HOLIDAY_MAX_PRODUCTS_COUNT_PREF_";

std::string CountKey(HolidayType type) { return Concat("HolidayCounter.HOLIDAY_PRODUCTS_COUNT_", type); }

}  // namespace

std::int64_t HolidayValueCounter::GetHolidayValueCount(HolidayType type) {
  return Context::DataHelper().GetLong(CountKey(type));
}

double HolidayValueCounter::AppendHolidayValueCount(HolidayType type, std::int64_t count, float delay) {
  AbstractDataHelper& store = Context::DataHelper();
  const auto total = static_cast<double>(store.AppendLong(CountKey(type), count));
  // Spending can't set a record, so a negative count skips the comparison. With a record of 500, a
  // new total of 480 leaves it alone and 520 replaces it, whichever holiday the total belongs to.
  if (count >= 0 && store.GetDouble(kMaxCountKey) < total) store.SetDouble(kMaxCountKey, total);
  // The message carries the change and not the total.
  Messenger::Broadcast(GetMessengerKeys(type), Bundle()
                                                   .Set(MessengerKeys::CHANGE_VALUE, static_cast<double>(count))
                                                   .Set(MessengerKeys::DELAY_VALUE, delay)
                                                   .Set(MessengerKeys::CHANGE_SPEED_VALUE, 0.0));
  return total;
}

MessengerKeys HolidayValueCounter::GetMessengerKeys(HolidayType type) {
  return type == HolidayType::BIG_OIL_EVENT ? MessengerKeys::GoldenOilValueChanged : MessengerKeys::NONE;
}

}  // namespace Korvane::Gushmore
