#include "core/rewards/owed_rewards.h"

#include <cstdint>
#include <exception>
#include <map>

#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace Korvane::Gushmore {
namespace {

struct Ledger : Tracked {
  void Pay(std::int64_t id) {
    // Struck off first: a payment may well lead back here.
    const auto entry = payments.extract(id);
    if (!entry) return;
    try {
      entry.mapped()();
    } catch (const std::exception& error) {
      Log::Error("A reward could not be paid: {0}", error.what());
    }
  }

  std::map<std::int64_t, std::function<void()>> payments;
  std::int64_t nextId = 0;
};

}  // namespace

Action OwedRewards::Owe(std::function<void()> payment) {
  auto& ledger = Statics::Get<Ledger>();
  const std::int64_t id = ledger.nextId++;
  ledger.payments.emplace(id, std::move(payment));
  return {&ledger, [&ledger, id] { ledger.Pay(id); }};
}

void OwedRewards::PayAll() {
  auto& ledger = Statics::Get<Ledger>();
  while (!ledger.payments.empty()) ledger.Pay(ledger.payments.begin()->first);
}

}  // namespace Korvane::Gushmore
