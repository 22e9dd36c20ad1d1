/*
 * Ties a counter to the wallet: its type picks both the balance that is read and the message that
 * is followed, so the two belong to the same currency.
 */
#include "ui/counters/counter_view.h"

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"

namespace Korvane::Gushmore {
namespace {

constexpr double kCheatAmount = 333;

}  // namespace

GUSHMORE_COMPONENT(CounterView);

void CounterView::Cheat() { Context::Wallet().AppendCounterValue(GetCounterType(), kCheatAmount); }

MessengerKeys CounterView::GetMessageKey() const { return CounterManager::GetCounterMessage(GetCounterType()); }

double CounterView::GetCurrentValue() const { return Context::Wallet().GetCounterValue(GetCounterType()); }

}  // namespace Korvane::Gushmore
