#pragma once

#include "engine/animation/tween.h"
#include "engine/widgets/image.h"
#include "ui/flights/prize_burst.h"

namespace Korvane::Gushmore {

/// One icon of a burst; it destroys itself on landing. Its object travels, while the picture within grows and turns.
class FlyingIcon final : public Component {
 public:
  void Declare(Fields& fields) override { fields("picture", _picture); }

  void Fly(const PrizeBurst& burst, const Sprite& sprite, const Ref<Object>& target, int index, int count);

 private:
  /// Where the icon goes in the hierarchy shortly before it lands.
  enum class Slot { BehindTarget, BehindSiblings, WithinTarget };

  void FlyToPoint(float time, float stagger);
  void FlyParabola(float time, float stagger);
  void FlyBow(float time, float stagger, float side);
  void FlyCircle(const PrizeBurst& burst, int count);
  void FlySmallCircle(const PrizeBurst& burst, Slot slot);
  void FlySquare(float delay, int count);
  void FlyTurning(const PrizeBurst& burst, int count);
  void FlyArc(float delay);
  void LeaveArc();

  /// Swells to `peak` and then goes to `end`.
  Tween Swell(float delay, float peak, float peakSeconds, float end, float endSeconds, float pause = 0);
  /// Springs out by `offset` after `wait`, and after `pause` flies to the target.
  Tween SpreadAndFly(Vec2 offset, Ease ease, float wait, float pause, float flightSeconds);
  void FadeAfterSpread(float wait);
  void HandOver(float seconds, Slot slot);
  void Land() { Self().Destroy(); }
  void LandWithPulse();

  Ref<Image> _picture;
  Ref<Object> _target;
  Vec2 _destination;
};

}  // namespace Korvane::Gushmore
