#pragma once

#include <string>

#include "core/messaging/bundle.h"
#include "core/wallet/counter_type.h"
#include "ui/counters/counter_text.h"

namespace Korvane::Gushmore {

/// Drives a `CounterText`: reads a value whenever it is switched on, then follows the changes that a message reports.
class CounterController : public Component {
 public:
  void Declare(Fields& fields) override;

  CounterType GetCounterType() const { return _counterType; }
  const std::string& Prefix() const { return _prefix; }
  /// Shows with the next value.
  void SetPrefix(std::string prefix);

  /// Shows the current value at once and follows it from there.
  virtual void Init();

 protected:
  virtual MessengerKeys GetMessageKey() const = 0;
  virtual double GetCurrentValue() const = 0;
  virtual void OnMoneyCountChanged(const Bundle& bundle);

  void OnEnable() override { Init(); }
  void OnDisable() override;
  CounterText& Counter() const;

 private:
  void UpdateFormatter();

  CounterType _counterType = CounterType::NONE;
  bool _longFormat = false;
  Ref<CounterText> _moneyCounter;
  std::string _prefix;
  MessengerKeys _messageKey{};
};

}  // namespace Korvane::Gushmore
