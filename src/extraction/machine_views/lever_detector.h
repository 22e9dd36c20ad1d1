#pragma once

#include "engine/base/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Turns a finger's way down into a lever's progress. The first finger owns the stroke.
class LeverDetector : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  static constexpr int kNoPointer = -1;

  void Declare(Fields& fields) override { fields("actionDistance", _actionDistance); }

  /// The way, in world units, of a whole stroke.
  float ActionDistance() const { return _actionDistance; }
  bool Touched() const { return _touchPointer != kNoPointer; }
  int TouchPointer() const { return _touchPointer; }
  /// The height at which the progress is 0.
  float YTouchPoint() const { return _yTouchPoint; }
  /// For the place where a finger was last seen.
  float CalculateProgress() const;
  /// Lets a finger that has just come down go on from this progress.
  void SetProgress(float progress) { _yTouchPoint += progress * _actionDistance; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Event<float> ProgressChanged;
  /// A finger has taken hold, or let go.
  Event<bool> ControlChanged;

 protected:
  explicit LeverDetector(float actionDistance) : _actionDistance(actionDistance) {}

 private:
  float ProgressAt(float height) const { return Clamp01((_yTouchPoint - height) / _actionDistance); }

  float _actionDistance;
  float _yTouchPoint = 0;
  int _touchPointer = kNoPointer;
};

}  // namespace Korvane::Gushmore
