#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Maps even progress from 0 to 1 to the value that is drawn.
using Interpolator = std::function<float(float)>;

constexpr float AccelerateInterpolator(float progress) { return progress * progress; }

/// Runs from 0 to 1 over a time, for a subclass to draw.
class ProgressGameObject : public Component {
 public:
  /// Takes the component's object, or nothing.
  using CompleteHandler = Callback<Ref<Object>>;

  void Declare(Fields& fields) override { fields("duration", _duration); }

  /// Without a duration it draws the end at once and does not call the handler.
  void Run(CompleteHandler onComplete = nullptr);
  void Stop() { _advancing = false; }
  void Reset() { _progress = 0; }

  float Duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = seconds; }
  float Progress() const { return _progress; }
  void SetProgress(float progress);
  void SetInterpolator(Interpolator interpolator) { _interpolator = std::move(interpolator); }

 private:
  virtual void OnProgressChange(float value) = 0;

  void Update() override;

  float _duration = 0.6F;
  float _progress = 0;
  bool _advancing = false;
  Interpolator _interpolator;
  CompleteHandler _onComplete;
};

}  // namespace Korvane::Gushmore
