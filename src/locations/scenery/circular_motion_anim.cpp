/*
 * Advances an angle by frame time and places the object on a circle round its starting point. At
 * the default speed a round takes five seconds.
 */
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Circles round the place where it starts.
class CircularMotionAnim final : public Component {
 public:
  void Declare(Fields& fields) override { fields("speed", _speed)("radius", _radius); }

 private:
  void Start() override { _centre = Self().Position(); }

  void Update() override {
    // Wrapping at a full turn keeps the angle small, so float precision doesn't fade over a long
    // run.
    _angle = std::fmod(_angle + _speed * Time::Delta(), 2 * kPi);
    Self().SetPosition(_centre + Vec2{std::cos(_angle), std::sin(_angle)} * _radius);
  }

  /// Radians a second.
  float _speed = 1.2566371F;
  float _radius = 5;

  Vec2 _centre;
  float _angle = 0;
};

GUSHMORE_COMPONENT(CircularMotionAnim);

}  // namespace Korvane::Gushmore
