#pragma once

#include "engine/base/clock.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Decides when the player is asked for a rating: five minutes into a run, or after a help step, at most once a run.
class RateDialogTimer final : public Component {
 public:
  /// A local instant: the last showing, or the end of a postponement.
  static constexpr const char* RATE_US_SHOW_TIME = "rate_us_shown_time";
  static constexpr const char* kRatedKey = "rate_app_";
  static constexpr Ticks kPostponement = 3 * kTicksPerDay;

  static bool CheckRateDialogNeedsToShown();

 private:
  void Start() override;
  void ScheduleIfDue();
  void ShowRateDialog();

  bool _rateShown = false;
};

}  // namespace Korvane::Gushmore
