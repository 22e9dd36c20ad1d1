#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "progression/bonus_views/bonus_gauge.h"

namespace Korvane::Gushmore {

/// The drone that pours oil in while its bonus runs.
class BonusDrone final : public Component {
 public:
  void Declare(Fields& fields) override { fields("animator", _animator); }

  /// Flies in, unless it is there, and pours for as long as the gauge has time.
  void Launch(const Ref<BonusGauge>& gauge);
  /// The same without the flight.
  void Resume(const Ref<BonusGauge>& gauge);
  void Stop();

 private:
  void Work(const Ref<BonusGauge>& gauge, const char* entrance);
  static Routine Pour(Ref<BonusGauge> gauge);

  Ref<Animator> _animator;
  Job _pouring;
  bool _present = false;
};

}  // namespace Korvane::Gushmore
