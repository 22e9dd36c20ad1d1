/*
 * Keeps a run of automatic work as saved launch, end and last-paid times, beside a view that
 * counts down what is left. Init must come first, as it sets the view and the step length that the
 * rest relies on. AppendProgress moves the saved end and passes the added seconds to Work, and the
 * view's finished timer closes the run. TryRecover picks up a run from the save, pays for its
 * unwatched part, and then resumes or closes it.
 */
#include "events/event_machine/swipe_charger.h"

#include <algorithm>
#include <cstdlib>

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "engine/scene/scenes.h"
#include "events/event_machine/level_progression.h"
#include "events/event_machine/sand_dunes_utils.h"
#include "events/event_machine/swipe_charger_config.h"
#include "events/event_machine/swipe_charger_utils.h"
#include "events/sand_dunes/holiday_additional_extraction.h"

namespace Korvane::Gushmore {
namespace {

constexpr MachineType kMachine = MachineType::BIG_OIL_EVENT;
constexpr float kStepsInFullCharge = 20;

// Unsets the launch time, which makes TryRecover return at once, so a closed run isn't paid again.
void CloseRun() {
  SwipeChargerUtils::SetOfflineCounted(kMachine);
  SwipeChargerUtils::BreakLaunchTime(kMachine);
  SwipeChargerUtils::BreakWorkingTime(kMachine);
}

}  // namespace

void SwipeCharger::Init(const Ref<SwipeChargerView>& view) {
  const std::int64_t fullSeconds = SwipeChargerConfig::Instance().AutoChargingDurationInSeconds();
  // A full charge of 3600 seconds gives steps of 3600 / 20 = 180 seconds.
  _stepSeconds = Saturate(static_cast<float>(fullSeconds) / kStepsInFullCharge);
  _workTicks = Saturate(static_cast<float>(_stepSeconds) * kTicksPerSecond);
  _swipeChargerView = view;
  view->Init(fullSeconds);
  view->TimerFinished.Add(this, &SwipeCharger::OnTimerFinished);
}

Ticks SwipeCharger::MaxAvailableWorkingTicks() const {
  const auto& levels = SwipeChargerMachineEventLevelProgression::Instance();
  const Ticks additional = levels.GetAdditionalTimeInSeconds(SandDunesUtils::GetMachineLevel()) * kTicksPerSecond;
  return Saturate(kStepsInFullCharge * static_cast<float>(_workTicks) + static_cast<float>(additional));
}

void SwipeCharger::TryRecover() {
  if (!SwipeChargerUtils::IsSet(SwipeChargerUtils::GetLaunchTime(kMachine))) return;
  const Ticks left = SaturatingSubtract(SwipeChargerUtils::GetWorkTime(kMachine), Clock::UtcTicks());
  // Credit comes before Work: with less than a second left, Work gets 0 seconds, and the countdown
  // may end inside that call and clear the times that the credit is worked out from. A run that
  // has ended is credited only if it wasn't counted yet.
  if (left > 0 || !SwipeChargerUtils::GetOfflineCounted(kMachine)) CreditUnwatchedWork();
  if (left > 0) {
    Work(left / kTicksPerSecond);
  } else {
    CloseRun();
  }
}

void SwipeCharger::CreditUnwatchedWork() {
  // Covers only unpaid work within this run: launched at second 100, last paid at 130, due to end
  // at 200 and now at 180, it pays for 130 to 180. The later of the two starts keeps out a payment
  // time left from an earlier run.
  const Ticks from = std::max(SwipeChargerUtils::GetUsingTime(kMachine), SwipeChargerUtils::GetLaunchTime(kMachine));
  const Ticks until = std::min(Clock::UtcTicks(), SwipeChargerUtils::GetWorkTime(kMachine));
  if (until <= from) return;
  // Moves the paid mark forward, so a second call doesn't pay for the same span.
  SwipeChargerUtils::SetUsingTime(kMachine, until);

  const std::int64_t seconds = SaturatingSubtract(until, from) / kTicksPerSecond;
  // Where the scene has this component, it handles the seconds; elsewhere they become drops of
  // ordinary oil in the wallet.
  if (const auto dunes = Scenes::Find<HolidayAdditionalExtraction>()) {
    dunes->TryGetPassiveFromBigOilEvent(seconds);
  } else {
    const std::int64_t drops = SwipeChargerConfig::Instance().GetUnwatchedDrops(seconds);
    Context::Wallet().AppendCounterValue(CounterType::OIL, static_cast<double>(drops));
  }
}

void SwipeCharger::AppendProgress() {
  Ticks launch = SwipeChargerUtils::GetLaunchTime(kMachine);
  // An extended run keeps its first launch time; only a new one starts now.
  if (!SwipeChargerUtils::IsSet(launch)) launch = Clock::UtcTicks();
  SwipeChargerUtils::BreakOfflineCounted(kMachine);
  SwipeChargerUtils::SetLaunchTime(kMachine, launch);

  const Ticks end = SwipeChargerUtils::GetWorkTime(kMachine);
  const bool running = SwipeChargerUtils::IsSet(end);
  const Ticks room = MaxAvailableWorkingTicks() - _swipeChargerView->GetTimer().TimeLeft();
  std::int64_t addedSeconds = _stepSeconds;
  Ticks addedTicks = _workTicks;
  if (running && room < 2 * _workTicks) {
    addedSeconds -= std::abs((room - _workTicks) / kTicksPerSecond);
    addedTicks = addedSeconds * kTicksPerSecond;
  }
  // A running charge grows from its saved end, not from now, so the time still left isn't lost.
  SwipeChargerUtils::SetWorkingTime(kMachine, SaturatingAdd(running ? end : launch, addedTicks));
  Work(addedSeconds);
}

void SwipeCharger::MarkUsing() const {
  // While no work runs there is nothing to mark, and the saved time stays.
  if (_autoChargerActivate) SwipeChargerUtils::SetUsingTime(kMachine, Clock::UtcTicks());
}

void SwipeCharger::Work(std::int64_t addedSeconds) {
  // Set before the event, so listeners that ask AutoState get true.
  _autoChargerActivate = true;
  AutoActivated.Invoke();
  // Last, because a countdown of no length ends within this call.
  _swipeChargerView->SetAutoChargingView(addedSeconds);
}

void SwipeCharger::OnTimerFinished() {
  _autoChargerActivate = false;
  CloseRun();
  // Raised last, when AutoState is false and the saved run is closed.
  AutoDeactivated.Invoke();
}

}  // namespace Korvane::Gushmore
