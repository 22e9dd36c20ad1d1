/*
 * Keeps once-only marks for events in the saved game, checks nested parameters and names
 * currencies. IsEventSent and SetEventSent must build their key through SentKey, or a mark that
 * was set would not be found.
 */
#include "core/analytics/analytics_utils.h"

#include <stdexcept>

#include "core/boot/context.h"
#include "engine/base/format.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::size_t kMaxNestedParameters = 5;

std::string SentKey(std::string_view eventName) { return Concat("AnalyticsUtils.UNIQUE_EVENT_SENT_", eventName); }

}  // namespace

bool AnalyticsUtils::IsEventSent(std::string_view eventName) {
  // Only the value 1 counts as sent; any other value reads as not sent.
  return Context::DataHelper().GetLong(SentKey(eventName)) == 1;
}

void AnalyticsUtils::SetEventSent(std::string_view eventName) { Context::DataHelper().SetLong(SentKey(eventName), 1); }

void AnalyticsUtils::SendAttributionEvent(std::string_view name, bool withCheck) {
  if (!withCheck) return;
  // The mark is kept under the name plus the configured suffix, so with a suffix that is not
  // empty, asking IsEventSent for the bare name does not find it.
  const std::string marked = Concat(name, Platform::Settings().Get("attribution_event_suffix"));
  if (!IsEventSent(marked)) SetEventSent(marked);
}

void AnalyticsUtils::SendNestedEvent(std::string_view /*eventName*/, const std::vector<std::string>& parameters) {
  // Five parameters pass; none or six throw.
  if (parameters.empty() || parameters.size() > kMaxNestedParameters) {
    throw std::invalid_argument(
        "Parameters has too much or zero items. Parameters must have items count in range 1 - 5");
  }
}

std::string AnalyticsUtils::CurrencyType(PriceType type) {
  // clang-format off
  switch (type) {
    case PriceType::MONEY: return "soft_money";
    case PriceType::DIAMONDS: return "diamonds";
    case PriceType::DIAMONDS_RUBIN: return "rubies";
    case PriceType::LAB_CURRENCY: return "chips";
    case PriceType::REAL_MONEY: return "real_money";
    case PriceType::CHRISTMAS_TOY: return "christmas_toys";
    default: return {};
  }
  // clang-format on
}

}  // namespace Korvane::Gushmore
