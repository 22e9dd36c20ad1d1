#pragma once

#include <cstdint>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/widgets/image.h"
#include "progression/bonuses/bonuses.h"
#include "ui/timers/in_game_countdown_timer.h"

namespace Korvane::Gushmore {

/// Counts one timed bonus down in play time, as a clock and a fill. It is the truth while the bonus runs at home.
class BonusGauge final : public Component {
 public:
  void Declare(Fields& fields) override;

  Event<>& OnFinished() const { return _timer->OnCountdownFinish; }
  bool IsCounting() const { return _timer->IsActive(); }
  /// False already in the last second.
  bool HasWholeSeconds() const { return _timer->TimeLeft() > 0; }

  /// From the bonus's full duration.
  void Restart();
  /// From the saved time left, unless it counts already. Returns whether it counts now.
  bool Resume();
  /// Stops counting and leaves the saved time as it is.
  void Interrupt();
  /// Ends the bonus, in the save too.
  void Finish();
  void SaveTimeLeft() const;

 private:
  void Count(std::int64_t seconds);
  void ShowCounting(bool counting);

  Bonuses _bonus = Bonuses::X2;
  Ref<InGameCountdownTimer> _timer;
  Ref<Image> _progress;
  /// The fill shows the time left instead of the time gone.
  bool _drains = false;
  /// Shown only while the bonus runs, and only while it does not. The second is optional.
  Ref<Object> _running;
  Ref<Object> _idle;
  Tween _fill;
};

}  // namespace Korvane::Gushmore
