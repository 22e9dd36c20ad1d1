#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "extraction/machine_views/lever_detector.h"

namespace Korvane::Gushmore {

/// The event machine's lever, which a finger works whether or not the machine is charged.
class SwipeChargingMachineActionDetector final : public LeverDetector {
 public:
  SwipeChargingMachineActionDetector() : LeverDetector(1.5F) {}

  void Declare(Fields& fields) override;

  /// Sets what each stroke fires.
  void Init(Action onStroke) { _onStroke = std::move(onStroke); }

  // For developers: a finger that never tires.
  void EnableAuto();
  void DisableAuto();
  void ToggleAuto() { GetCustomAutoState() ? DisableAuto() : EnableAuto(); }
  bool GetCustomAutoState() const { return _autoStroke.IsAlive(); }

 private:
  void Awake() override;
  void Update() override;

  void Pull(float progress);
  void Pose(float progress);

  Ref<Animator> _lever;

  Action _onStroke;
  Tween _autoStroke;
  float _progress = 0;
  bool _swiped = false;
};

}  // namespace Korvane::Gushmore
