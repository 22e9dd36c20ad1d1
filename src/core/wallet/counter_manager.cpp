/*
 * Changes balances in the store and announces the results. Each call finds its currency's message
 * and keys in one fixed table, writes the balance, then goes through Report, which raises the
 * saved maximum and broadcasts. The manager keeps no balance in memory, so the store is the only
 * source of truth.
 */
#include "core/wallet/counter_manager.h"

#include <array>
#include <stdexcept>

#include "core/messaging/messenger.h"
#include "core/save/abstract_data_helper.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

struct Currency {
  CounterType type;
  MessengerKeys message;
  // The key ends in the currency's saved name, as in "CounterKeys.CounterPref_OIL", so renaming an
  // enum value would cut players off from their balance.
  std::string balanceKey = Concat("CounterKeys.CounterPref_", type);
  std::string maximumKey = Concat("CounterKeys.CounterMaxPref_", type);
};

const Currency& CurrencyOf(CounterType type) {
  // Built once, on the first call, and kept until the program ends, so the references handed out
  // stay valid.
  static const std::array<Currency, 9> currencies{{
      {CounterType::OIL, MessengerKeys::PRODUCTS_CHANGED},
      {CounterType::MONEY, MessengerKeys::MONEY_CHANGED},
      {CounterType::DIAMONDS, MessengerKeys::DIAMONDS_CHANGED},
      {CounterType::RUBIES, MessengerKeys::RUBIES_CHANGED},
      {CounterType::DETAILS, MessengerKeys::DETAILS_CHANGER},
      {CounterType::CASINO_TOKENS, MessengerKeys::SILVER_TOKENS_CHANGED},
      {CounterType::CASINO_TICKETS, MessengerKeys::TICKETS_CHANGED},
      {CounterType::LABORATORY_VALUES, MessengerKeys::LABARATORY_VALUE_CHANGED},
      {CounterType::MINED_RUBIES, MessengerKeys::MINED_RUBIES_CHANGED},
  }};
  for (const Currency& currency : currencies) {
    if (currency.type == type) return currency;
  }
  throw std::out_of_range("Invalid counter type");
}

}  // namespace

double CounterManager::GetCounterValue(CounterType type) const { return _store.GetDouble(GetBalanceKey(type)); }

double CounterManager::AppendCounterValue(CounterType type, double count, float delay, std::string_view /*place*/) {
  // The key is looked up before the store is touched, so a type that is no currency throws with
  // nothing changed.
  return Report(type, _store.AppendDouble(GetBalanceKey(type), count), count, delay);
}

double CounterManager::SetCounterValue(CounterType type, double count, float delay) {
  return Report(type, _store.SetDouble(GetBalanceKey(type), count), count, delay);
}

MessengerKeys CounterManager::GetCounterMessage(CounterType type) { return CurrencyOf(type).message; }

const std::string& CounterManager::GetBalanceKey(CounterType type) { return CurrencyOf(type).balanceKey; }

double CounterManager::Report(CounterType type, double balance, double count, float delay) {
  const Currency& currency = CurrencyOf(type);
  // Only the reported value is held at 0. If a debit leaves -5, listeners get 0 while the store
  // keeps -5, and a later credit of 8 brings the balance to 3.
  const double reported = balance > 0 ? balance : 0;
  // A debit never raises the maximum, even if the balance left is above it.
  if (count >= 0 && reported > _store.GetDouble(currency.maximumKey)) _store.SetDouble(currency.maximumKey, reported);
  Messenger::Broadcast(currency.message, Bundle()
                                             .Set(MessengerKeys::UPDATED_VALUE, reported)
                                             .Set(MessengerKeys::CHANGE_VALUE, count)
                                             .Set(MessengerKeys::DELAY_VALUE, delay));
  return reported;
}

}  // namespace Korvane::Gushmore
