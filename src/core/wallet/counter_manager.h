#pragma once

#include <string>
#include <string_view>

#include "core/messaging/messenger_keys.h"
#include "core/wallet/counter_type.h"

namespace Korvane::Gushmore {

class AbstractDataHelper;

/// The wallet. Every change is saved and broadcast with `UPDATED_VALUE` (never below 0), `CHANGE_VALUE` and
/// `DELAY_VALUE`, the seconds that counters wait before they follow.
class CounterManager final {
 public:
  explicit CounterManager(AbstractDataHelper& store) : _store(store) {}

  /// The stored balance, which can be negative.
  double GetCounterValue(CounterType type) const;
  /// Credits or debits, and returns the balance as broadcast. `place` only tells the reader where the amount is from.
  double AppendCounterValue(CounterType type, double count, float delay = 0, std::string_view place = {});
  double SetCounterValue(CounterType type, double count, float delay = 0);

  /// Both throw for a type that is no currency.
  static MessengerKeys GetCounterMessage(CounterType type);
  static const std::string& GetBalanceKey(CounterType type);

 private:
  double Report(CounterType type, double balance, double count, float delay);

  AbstractDataHelper& _store;
};

}  // namespace Korvane::Gushmore
