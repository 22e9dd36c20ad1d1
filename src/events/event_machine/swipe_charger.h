#pragma once

#include <cstdint>

#include "events/event_machine/swipe_charger_view.h"

namespace Korvane::Gushmore {

/// Turns taps into automatic work, keeps that work going across visits, and pays for the part that nobody watched.
class SwipeCharger final : public Tracked {
 public:
  void Init(const Ref<SwipeChargerView>& view);
  /// Resumes or closes the saved run.
  void TryRecover();
  /// Pays for the work since the last drop or credit.
  void CreditUnwatchedWork();
  /// Adds one step of work, or less near the maximum.
  void AppendProgress();
  /// Notes that the work up to now has been paid for.
  void MarkUsing() const;
  /// For developers; the saved end stays.
  void ReduceTimerOn10Minutes() const { _swipeChargerView->ReduceTimerOn10Minutes(); }
  bool AutoState() const { return _autoChargerActivate; }

  /// Raised when the work starts, resumes or is extended.
  Event<> AutoActivated;
  Event<> AutoDeactivated;

 private:
  Ticks MaxAvailableWorkingTicks() const;
  void Work(std::int64_t addedSeconds);
  void OnTimerFinished();

  Ref<SwipeChargerView> _swipeChargerView;
  std::int64_t _stepSeconds = 0;
  Ticks _workTicks = 0;
  bool _autoChargerActivate = false;
};

}  // namespace Korvane::Gushmore
