#pragma once

#include <cstdint>

#include "engine/render/sprite_renderer.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

/// The event machine's battery and the countdown of its automatic work.
class SwipeChargerView final : public Component {
 public:
  void Declare(Fields& fields) override;

  void Init(std::int64_t fullDurationInSeconds);
  /// Adds to the countdown, starting it if it stands still.
  void SetAutoChargingView(std::int64_t seconds);
  void SetProgressView(float percent) { _progressSprite->SetClipTop(GetValue(percent)); }
  /// The share of the bar that is cut off at this charge.
  static float GetValue(float percent) { return 1 - percent / 100; }
  /// For developers.
  void ReduceTimerOn10Minutes() { _progressTimer->AppendTicks(-10 * kTicksPerMinute); }
  const CountdownTimer& GetTimer() const { return *_progressTimer; }

  Event<> TimerFinished;

 private:
  void Update() override;

  void EnableTimer(Ticks duration);
  void DisableTimer();
  void FadeTimer(float alpha);

  Ref<SpriteRenderer> _progressSprite;
  Ref<CountdownTimer> _progressTimer;
  /// Asks for a tap while the battery is empty.
  Ref<Object> _hint;

  Ticks _fullDuration = 1;
};

}  // namespace Korvane::Gushmore
