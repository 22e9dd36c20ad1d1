#pragma once

#include "ui/counters/counter_controller.h"

namespace Korvane::Gushmore {

/// Shows the wallet's balance of one currency.
class CounterView final : public CounterController {
 public:
  /// For developers: credits a little of the currency.
  void Cheat();

 private:
  MessengerKeys GetMessageKey() const override;
  double GetCurrentValue() const override;
};

}  // namespace Korvane::Gushmore
