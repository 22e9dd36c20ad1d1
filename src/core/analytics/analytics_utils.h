#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/grants/price_type.h"

namespace Korvane::Gushmore {

/// Once-only marks and names for analytics events.
class AnalyticsUtils final {
 public:
  static bool IsEventSent(std::string_view eventName);
  static void SetEventSent(std::string_view eventName);
  /// With the check, marks the event as handed to attribution. No service takes such events, so nothing is sent.
  static void SendAttributionEvent(std::string_view name, bool withCheck);
  /// Throws unless there are 1 to 5 parameters. Nothing is sent.
  static void SendNestedEvent(std::string_view eventName, const std::vector<std::string>& parameters);
  /// The currency's name in events; empty when it has none.
  static std::string CurrencyType(PriceType type);
};

}  // namespace Korvane::Gushmore
