#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Animator;

/// A racing beetle. Its marks share its parent.
class BugRunner final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// Runs from the start after a short dither, calls `onFinish` on the line, and then walks back.
  void Run(float seconds, Curve pace, Action onFinish);

 private:
  Routine Race(float seconds, Curve pace, Action onFinish);

  Ref<Animator> _legs;
  Ref<Object> _start;
  Ref<Object> _finish;
  /// Where it comes to a halt beyond the line.
  Ref<Object> _end;
  float _startScale = 1;
};

}  // namespace Korvane::Gushmore
