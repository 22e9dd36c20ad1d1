/*
 * Moves a droplet by adding gravity to its speed each frame, and hides it once it is half a unit
 * below its starting point.
 */
#include "engine/scene/component.h"
#include "extraction/drops/drop_heading.h"

namespace Korvane::Gushmore {

/// A droplet of spray that hops aside and fades.
class DropEffect final : public Component {
 public:
  void Declare(Fields& fields) override { fields("left", _left); }

 private:
  static constexpr float kGravity = 4;

  void Start() override {
    _bottom = Self().Position().y - 0.5F;
    _speed = {_left ? -0.5F : 0.5F, 1};
  }

  void Update() override {
    _speed.y -= kGravity * Time::Delta();
    const Vec2 position = Self().Position() + _speed * Time::Delta();
    Self().SetPosition(position);
    // The height left above `_bottom` serves as the alpha: 0.5 at the start, a little more at the
    // top of the hop, 0 at the end.
    Self().SetAlpha(position.y - _bottom);
    Self().SetRotation(DropHeading(_speed));
    if (position.y < _bottom) SetActive(false);
  }

  bool _left = false;
  float _bottom = 0;
  Vec2 _speed;
};

GUSHMORE_COMPONENT(DropEffect);

}  // namespace Korvane::Gushmore
