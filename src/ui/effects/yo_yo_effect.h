#pragma once

#include <optional>

#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

/// Bobs its object for as long as it runs, and can swell, fade and turn it in step.
class YoYoEffect final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// The next click of the object's button ends the effect.
  void DisableByClick();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Play();

  /// The shortest and the longest wait before it begins.
  Vec2 _delayRandomBetween;
  /// In world units, also on a canvas.
  float _amplitude = 0.05F;
  bool _reversed = false;
  float _duration = 3;
  Ease _easeMove = Ease::InOutSine;
  std::optional<Vec2> _maxScale;
  std::optional<float> _endAlpha;
  std::optional<float> _rotation;
  /// Over everything, once the object fades or turns.
  Ease _ease = Ease::Linear;

  Job _wait;
  Tween _sequence;
};

}  // namespace Korvane::Gushmore
