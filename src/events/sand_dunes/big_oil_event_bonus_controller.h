#pragma once

#include "engine/widgets/image.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

/// Keeps the flag of the event's x2 bonus true to its end, and shows the time left.
class BigOilEventBonusController final : public Component {
 public:
  void Declare(Fields& fields) override { fields("timer", _timer)("progress", _progress); }

  void SetupTimer();
  void ResetTimer();

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void Show(bool running) const;

  /// Its parent is the panel that shows only during the bonus.
  Ref<CountdownTimer> _timer;
  Ref<Image> _progress;
};

}  // namespace Korvane::Gushmore
