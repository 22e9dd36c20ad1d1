/*
 * Turns vertical shaking into strokes and drops by comparing each reading with a slowly following
 * average. A flag and a timer space the drops out, while strokes are requested on every frame that
 * counts as shaken.
 */
#include "extraction/machine_views/accelerometer_machine_view.h"

#include <cmath>

#include "engine/input/input.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(AccelerometerMachineView);

void AccelerometerMachineView::Declare(Fields& fields) {
  MachineView::Declare(fields);
  fields("animDuration", _animDuration)("dropDelay", _dropDelay)("shakeDetectionThreshold", _shakeDetectionThreshold);
  fields("lowPassKernelWidthInSeconds", _lowPassKernelWidthInSeconds)("shakeKey", _shakeKey);
}

void AccelerometerMachineView::Start() {
  MachineView::Start();
  // Starting from the current reading keeps gravity itself from looking like a shake.
  _lowPassValue = Input::Acceleration().y;
  _shakeKey->Click.Add(this, [] { Input::Shake(); });
}

void AccelerometerMachineView::Update() {
  const float acceleration = Input::Acceleration().y;
  _lowPassValue = Lerp(_lowPassValue, acceleration, Clamp01(Time::kFrameSeconds / _lowPassKernelWidthInSeconds));
  if (std::abs(acceleration - _lowPassValue) < _shakeDetectionThreshold * _shakeDetectionThreshold) return;

  PlayStroke(_animDuration);
  if (!_canDrop) return;
  _canDrop = false;
  DropActivation();
  // With the default delay, drops come at most once in 0.2 seconds.
  Invoke(_dropDelay, [this] { _canDrop = true; });
}

}  // namespace Korvane::Gushmore
