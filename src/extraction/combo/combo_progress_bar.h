#pragma once

#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/content/template.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "ui/effects/resize_progress_bar.h"

namespace Korvane::Gushmore {

/// Rewards steady pumping: it fills a step for each drop, pays when full, and runs back when the player rests.
class ComboProgressBar final : public Component {
 public:
  static constexpr int kMaxProgress = 270;

  void Declare(Fields& fields) override;

  void AddProgress();
  /// Keeps the bar on screen after it has run back.
  void SetNotSwitchable() { _switchable = false; }

  /// Where a combo is celebrated, in the world.
  Vec2 EffectPosition;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void RecalculateBonus();
  void SetSteps(int steps);
  float Percent() const { return static_cast<float>(_currentProgress) / kMaxProgress; }
  void CompleteCombo();

  Ref<ResizeProgressBar> _progressBar;
  Ref<Text> _reward;
  Template _comboEffect;

  Tween _runBack;
  Ticks _lastStepTime = 0;
  double _bonus = 0;
  int _currentProgress = 0;
  bool _isActive = false;
  bool _switchable = true;
};

}  // namespace Korvane::Gushmore
