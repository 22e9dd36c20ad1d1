#pragma once

#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

/// One tween or sequence as a timeline that can be played to any time, forwards or backwards.
class TweenState {
 public:
  struct Step {
    std::shared_ptr<TweenState> tween;
    /// Where the step's own delay begins.
    double start = 0;
  };

  /// All loops, without the delay; infinite for an endless tween.
  double Length() const;
  bool IsAtEnd() const { return _entered && _time >= Length(); }

  /// Plays to `time`, which does not count the delay, and runs the callbacks passed on the way forwards.
  void PlayTo(double time);
  /// Back to before the start, with the start value applied.
  void Rewind();
  /// Shows the end of a tween of length 0 without playing it.
  void Preview();
  /// Takes a preview back, for a tween that turns out to begin later.
  void Postpone();
  void Add(double start, std::shared_ptr<TweenState> step);

  Ref<const Tracked> target;
  /// Empty for a sequence.
  std::function<std::function<void(float)>()> begin;
  std::function<float(float)> ease;
  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Action onStart;
  Action onUpdate;
  Action onLoop;
  Action onComplete;
  double lastAppended = 0;

  /// The time played so far, delay included; only for a tween that is no step of another.
  double elapsed = 0;
  bool realTime = false;
  bool paused = false;
  bool killed = false;
  bool isStep = false;

 private:
  void Show(std::int64_t loop, double time);
  void PlaySteps(double time);
  void RewindSteps();

  std::vector<Step> _steps;
  std::function<void(float)> _apply;
  double _time = 0;
  double _stepTime = 0;
  std::int64_t _loop = 0;
  bool _entered = false;
};

}  // namespace Korvane::Gushmore
