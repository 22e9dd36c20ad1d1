#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

/// Shuttles between two points, out of sight while it waits at either.
class RocketAnim final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("startPoint", _startPoint)("endPoint", _endPoint)("duration", _duration);
    fields("delay", _delay);
  }

 private:
  void Start() override {
    _from = _startPoint->Position();
    _to = _endPoint->Position();
    Self().SetPosition(_from);
    Fly();
  }

  void Fly() {
    Self().SetScale({-Self().Scale().x, 1});
    Self().SetAlpha(1);
    _flight.Kill();
    _flight = Tween::Move(this, _to, _duration).OnComplete(this, [this] { Self().SetAlpha(0); });
    std::swap(_from, _to);
    Invoke(_delay, &RocketAnim::Fly);
  }

  Ref<Object> _startPoint;
  Ref<Object> _endPoint;
  float _duration = 1;
  /// From the start of one flight to the start of the next.
  float _delay = 1;

  Vec2 _from;
  Vec2 _to;
  Tween _flight;
};

GUSHMORE_COMPONENT(RocketAnim);

}  // namespace Korvane::Gushmore
