#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Carries its picture to the right and brings it back in from the left; the bounds are for its left edge.
class CloudAnimScript final : public Component {
 public:
  void Declare(Fields& fields) override { fields("startX", _startX)("finishX", _finishX)("duration", _duration); }

 private:
  void Start() override {
    const float halfWidth = Get<SpriteRenderer>()->LocalBounds().Size().x * Self().Scale().x / 2;
    _startX += halfWidth;
    _finishX += halfWidth;
  }

  void Update() override {
    Vec2 position = Self().Position();
    position.x += (_finishX - _startX) / _duration * Time::Delta();
    if (position.x > _finishX) position.x = _startX;
    Self().SetPosition(position);
  }

  float _startX = -7.8F;
  float _finishX = 5.2F;
  float _duration = 60;
};

GUSHMORE_COMPONENT(CloudAnimScript);

}  // namespace Korvane::Gushmore
