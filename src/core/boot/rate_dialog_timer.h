#pragma once

#include "core/boot/boot_component.h"

namespace Korvane::Gushmore {

/// Decides when the player is asked for a rating: five minutes into a run, or after a help step, at most once a run.
class RateDialogTimer final : public BootComponent<RateDialogTimer> {
 public:
  /// A local instant: the last showing, or the end of a postponement.
  static constexpr const char* RATE_US_SHOW_TIME = "rate_us_shown_time";
  static constexpr const char* kRatedKey = "rate_app_";

  static bool CheckRateDialogNeedsToShown();
  void MarkShown();

  /// The listener opens the dialog and calls `MarkShown`, unless another dialog is in the way.
  Event<> OnDue;

 private:
  void Start() override;
  void ScheduleIfDue();

  bool _rateShown = false;
};

}  // namespace Korvane::Gushmore
