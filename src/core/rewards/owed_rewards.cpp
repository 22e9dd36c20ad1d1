/*
 * Keeps owed payments in one shared ledger under rising ids. The returned action and `PayAll` both
 * settle an entry by its id through `Ledger::Pay`, so whichever comes second finds nothing to pay.
 */
#include "core/rewards/owed_rewards.h"

#include <cstdint>
#include <exception>
#include <map>
#include <set>
#include <utility>

#include "engine/base/game_time.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace Korvane::Gushmore {
namespace {

constexpr double kLongestHoldSeconds = 5;

struct Ledger : Tracked {
  void Pay(std::int64_t id) {
    // Struck off first: a payment may well lead back here.
    const auto entry = payments.extract(id);
    if (!entry) return;
    exchanges.erase(id);
    try {
      entry.mapped()();
    } catch (const std::exception& error) {
      // The failed payment is not put back, and `PayAll` goes on to the next.
      Log::Error("A reward could not be paid: {0}", error.what());
    }
  }

  std::map<std::int64_t, std::function<void()>> payments;
  std::int64_t nextId = 0;
  std::set<std::int64_t> exchanges;
  double holdEnd = 0;
};

}  // namespace

Action OwedRewards::Owe(std::function<void()> payment) {
  auto& ledger = Statics::Get<Ledger>();
  const std::int64_t id = ledger.nextId++;
  ledger.payments.emplace(id, std::move(payment));
  return {&ledger, [&ledger, id] { ledger.Pay(id); }};
}

Action OwedRewards::OweInExchange(std::function<void()> payment) {
  auto& ledger = Statics::Get<Ledger>();
  // Only the first of overlapping exchanges sets the deadline: one at 10 s sets 15 s, and another
  // at 12 s leaves it there while the first is unpaid.
  if (!IsSavingHeldBack()) ledger.holdEnd = Time::RealNow() + kLongestHoldSeconds;
  // Must come after the check above, which reads this set, and before `Owe`, which uses up the
  // same id.
  ledger.exchanges.insert(ledger.nextId);
  return Owe(std::move(payment));
}

bool OwedRewards::IsSavingHeldBack() {
  const auto& ledger = Statics::Get<Ledger>();
  return !ledger.exchanges.empty() && Time::RealNow() < ledger.holdEnd;
}

// Looks up the oldest entry afresh each time, so payments added meanwhile are paid too.
void OwedRewards::PayAll() {
  auto& ledger = Statics::Get<Ledger>();
  while (!ledger.payments.empty()) ledger.Pay(ledger.payments.begin()->first);
}

}  // namespace Korvane::Gushmore
