#pragma once

#include "extraction/machine_views/click_action_detector.h"
#include "extraction/machine_views/machine_view.h"

namespace Korvane::Gushmore {

/// A pump that is worked by shaking the device up and down.
class AccelerometerMachineView final : public MachineView {
 public:
  AccelerometerMachineView() : MachineView(MachineSwipeType::SHAKE) {}

  void Declare(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  float _animDuration = 0.1F;
  float _dropDelay = 0.2F;
  float _shakeDetectionThreshold = 0.7F;
  float _lowPassKernelWidthInSeconds = 1;
  /// The picture of the key that shakes; a mouse can press it.
  Ref<ClickActionDetector> _shakeKey;

  /// The slow part of the vertical acceleration, which is gravity.
  float _lowPassValue = 0;
  bool _canDrop = true;
};

}  // namespace Korvane::Gushmore
