#pragma once

#include <utility>
#include <vector>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Shrinks objects while its own is pressed, in place of a `Button`'s own sinking, and clicks.
class TouchFeedback : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void Declare(Fields& fields) override { fields("touchedScale", _touchedScale)("needInternet", _needInternet); }
  bool IsCloned() const override { return true; }

  /// Such a button does not shrink while the device is offline.
  bool NeedInternet() const { return _needInternet; }
  void SetNeedInternet(bool need) { _needInternet = need; }

 protected:
  explicit TouchFeedback(float touchedScale) : _touchedScale(touchedScale) {}

 private:
  virtual std::vector<Ref<Object>> Shrinking() const = 0;

  void Awake() override;
  void OnDisable() override { Restore(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Restore();

  float _touchedScale;
  bool _needInternet = false;
  std::vector<std::pair<Ref<Object>, Vec2>> _restingScales;
};

}  // namespace Korvane::Gushmore
