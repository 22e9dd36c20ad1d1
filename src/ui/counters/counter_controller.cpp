/*
 * Keeps a counting number in step with a value that derived classes read. Init takes the whole
 * value, and after that each message adds only its change. Disabling removes the listener, and
 * enabling runs Init again, which picks up what changed in between.
 */
#include "ui/counters/counter_controller.h"

#include <cmath>

#include "core/messaging/messenger.h"
#include "core/text/text_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kCountSeconds = 1;

}  // namespace

void CounterController::Declare(Fields& fields) {
  fields("counterType", _counterType)("longFormat", _longFormat)("counter", _moneyCounter);
}

void CounterController::SetPrefix(std::string prefix) {
  _prefix = std::move(prefix);
  UpdateFormatter();
}

void CounterController::Init() {
  // The formatter goes first, so the value set next already shows with the prefix.
  UpdateFormatter();
  Counter().SetTargetValue(GetCurrentValue(), false);
  // Uses the old key before it is replaced, so a repeated Init does not add each change twice.
  Messenger::RemoveListener(_messageKey, this, &CounterController::OnMoneyCountChanged);
  _messageKey = GetMessageKey();
  Messenger::AddListener(_messageKey, this, &CounterController::OnMoneyCountChanged);
}

void CounterController::OnMoneyCountChanged(const Bundle& bundle) {
  const auto change = bundle.Get<double>(MessengerKeys::CHANGE_VALUE);
  Counter().SetDuration(kCountSeconds);
  // Rounds down for DETAILS: 2.7 adds 2, and -2.7 takes away 3.
  Counter().ChangeTargetValue(_counterType == CounterType::DETAILS ? std::floor(change) : change, true,
                              bundle.Get<double>(MessengerKeys::CHANGE_SPEED_VALUE));
}

void CounterController::OnDisable() {
  Messenger::RemoveListener(_messageKey, this, &CounterController::OnMoneyCountChanged);
}

CounterText& CounterController::Counter() const { return _moneyCounter ? *_moneyCounter : *Get<CounterText>(); }

void CounterController::UpdateFormatter() {
  Counter().SetCustomFormatter([prefix = _prefix, longFormat = _longFormat](double value) {
    return prefix + (longFormat ? TextUtils::FormatLong(value) : TextUtils::FormatShort(value));
  });
}

}  // namespace Korvane::Gushmore
