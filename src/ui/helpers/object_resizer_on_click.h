#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Particles;

/// A piece of scenery that squashes and springs back when it is tapped.
class ObjectResizerOnClick final : public Component, public IPointerClickHandler {
 public:
  void Declare(Fields& fields) override;

 private:
  void Start() override;
  void OnPointerClick(const PointerEvent& event) override;

  Vec2 _finishResize{1, 1};
  float _speedResize = 1;
  Ref<Particles> _particleEffect;
  Vec2 _startScale;
  Vec2 _startPosition;
};

}  // namespace Korvane::Gushmore
