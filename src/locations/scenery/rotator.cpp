#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Turns its object at an even speed.
class Rotator final : public Component {
 public:
  void Declare(Fields& fields) override { fields("direction", _direction)("speed", _speed); }

 private:
  static constexpr float kDegreesPerSecond = 100;

  void Update() override {
    const float turn = _direction * _speed * kDegreesPerSecond * Time::Delta();
    Self().SetRotation(std::fmod(Self().Rotation() + turn, 360.0F));
  }

  /// 1 is anticlockwise, -1 clockwise.
  float _direction = 1;
  float _speed = 1;
};

GUSHMORE_COMPONENT(Rotator);

}  // namespace Korvane::Gushmore
