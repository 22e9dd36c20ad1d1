/*
 * Pays bonus income by spending time against budgets read once, at construction. All budgets are
 * compared with the same clock, _spent, so the bonuses run side by side and end one by one.
 * Advance counts down to a tick, and Tick adds a drop, cut to a whole number, for each running
 * bonus that pays.
 */
#include "locations/scene/bonus_simulation.h"

#include <algorithm>
#include <cmath>

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "extraction/machines/machine_utils.h"
#include "progression/bonuses/bonuses_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kTickBase = 0.487209F;
constexpr float kAutoTick = kTickBase / 1.5F;
constexpr float kMegaPumpTick = kTickBase * 0.25F;
constexpr float kDroneTick = kTickBase / 5;

float BudgetOf(Bonuses bonus) { return static_cast<float>(BonusesUtils::GetTimeLeft(bonus)); }

void PayDrop(Bonuses multiplier) {
  BonusesUtils::SetCurrentMultiplier(multiplier);
  Context::Wallet().AppendCounterValue(CounterType::OIL, std::trunc(MachineUtils::GetMachineExtraction()));
}

}  // namespace

BonusSimulation::BonusSimulation()
    : _auto(BudgetOf(Bonuses::AUTO)),
      _megaPump(BudgetOf(Bonuses::MEGAPUMP)),
      _drone(BudgetOf(Bonuses::DRONE)),
      _doubleIncome(BudgetOf(Bonuses::X2)) {}

void BonusSimulation::Advance(float seconds) {
  if (!Lasts(std::max({_auto, _megaPump, _drone, _doubleIncome}))) return;
  _spent += seconds;
  _untilTick -= seconds;
  if (_untilTick <= 0) Tick();
}

// The interval set last holds, so the fastest bonus sets the pace of all.
void BonusSimulation::Tick() {
  if (Lasts(_auto)) {
    _untilTick = kAutoTick;
    PayDrop(Lasts(_doubleIncome) ? Bonuses::X2 : Bonuses::X1);
  }
  if (Lasts(_megaPump)) {
    // With auto and mega pump both running, 0.325 seconds is overwritten by 0.122, and both pay at
    // that pace.
    _untilTick = kMegaPumpTick;
    PayDrop(Bonuses::X3);
  }
  if (Lasts(_drone)) {
    _untilTick = kDroneTick;
    PayDrop(Bonuses::DRONE);
  }
  // The drops above may have left X3 or DRONE as the current multiplier; this puts X2 back.
  if (Lasts(_doubleIncome)) BonusesUtils::SetCurrentMultiplier(Bonuses::X2);
}

}  // namespace Korvane::Gushmore
