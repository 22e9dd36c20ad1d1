/*
 * Flies one icon from the burst's start to its target along the chosen path. Fly resets the icon
 * and picks a path method, which starts several tweens side by side: the movement acts on the icon
 * itself, while size, fading and turning act on its picture, so they do not disturb each other. On
 * some paths HandOver moves the icon into the target's part of the scene before it arrives. The
 * end of the movement lands it, with or without a pulse of the target.
 */
#include "ui/flights/flying_icon.h"

#include <algorithm>
#include <optional>

#include "engine/base/random.h"
#include "engine/scene/screen.h"
#include "ui/effects/pulse.h"

namespace Korvane::Gushmore {
namespace {

// Shared by SpreadAndFly and FadeAfterSpread, so that the fade keeps step with the flight.
constexpr float kSpreadSeconds = 0.5F;
constexpr float kLongestSpreadWait = 0.2F;
/// A bow wider than this swings out by the short one instead.
constexpr float kWidestBowSwing = 80;
constexpr float kShortBowSwing = 26.666666F;
/// Where an arc turns: at the right edge, and still in sight.
constexpr Vec2 kArcTurn{Screen::kWorldWidth / 2 - 0.7F, 0};

}  // namespace

GUSHMORE_COMPONENT(FlyingIcon);

// Needs an existing target and a count of at least 1, since the stagger divides by it.
void FlyingIcon::Fly(const PrizeBurst& burst, const Sprite& sprite, const Ref<Object>& target, int index, int count) {
  _target = target;
  // Read once: the paths aim at this place even if the target moves later.
  _destination = target->Position();
  Self().SetPosition(burst.from);
  _picture->SetSprite(sprite);
  _picture->SetEnabled(static_cast<bool>(sprite));
  // Unseen until Swell enlarges it; a path that wants a visible start sets its own scale
  // afterwards.
  _picture->GetObject()->SetScale(0);

  // Spreads the starts over the burst's time: with delay 0.2, time 1 and 5 icons, index 3 starts
  // at 0.8. The paths that do not take it draw random waits instead.
  const float stagger = burst.delay + burst.time / static_cast<float>(count) * static_cast<float>(index);
  switch (burst.path) {
    case AnimationType::FlyToPoint:
      return FlyToPoint(burst.time, stagger);
    case AnimationType::Circle:
      return FlyCircle(burst, count);
    case AnimationType::SmallCircle:
      return FlySmallCircle(burst, Slot::BehindSiblings);
    case AnimationType::SmallCircleWithoutParent:
      return FlySmallCircle(burst, Slot::WithinTarget);
    case AnimationType::Square:
      return FlySquare(burst.delay, count);
    case AnimationType::CircleWithRotation:
      return FlyTurning(burst, count);
    case AnimationType::Parabola:
      return FlyParabola(burst.time, stagger);
    case AnimationType::CircleParabolaLeft:
      return FlyBow(burst.time, stagger, -1);
    case AnimationType::CircleParabolaRight:
      return FlyBow(burst.time, stagger, 1);
    case AnimationType::ArcAnimation:
      return FlyArc(burst.delay);
  }
}

void FlyingIcon::FlyToPoint(float time, float stagger) {
  _picture->GetObject()->SetScale(0.7F);
  // The last argument holds the peak for another stagger, so later icons stay large for more of
  // their flight.
  Swell(stagger, Random::Range(1.5F, 2.0F), 0.75F * time, 0.2F, 0.25F * time, stagger);
  Tween::Jump(this, _destination, -5, 1, time).Delay(stagger).OnComplete(this, &FlyingIcon::Land);
  // A time under 0.2 gives a negative wait, which HandOver takes as 0.
  HandOver(time - 0.2F, Slot::BehindTarget);
}

void FlyingIcon::FlyParabola(float time, float stagger) {
  _picture->GetObject()->SetScale(0.7F);
  Swell(stagger, Random::Range(0.7F, 1.5F), 0.75F * time, 0.2F, 0.25F * time, stagger);
  Tween::MoveY(this, _destination.y, time).Ease(Ease::Linear).Delay(stagger);
  // The curve comes from the two eases: halfway through, y has covered half its way but x only a
  // sixteenth. Both end together, so just one of them lands the icon.
  Tween::MoveX(this, _destination.x, time).Ease(Ease::InQuart).Delay(stagger).OnComplete(this, &FlyingIcon::Land);
  HandOver(time - 0.2F, Slot::BehindTarget);
}

void FlyingIcon::FlyBow(float time, float stagger, float side) {
  _picture->GetObject()->SetScale(0.7F);
  Swell(stagger, 1.5F, 0.7F * time, 0.2F, 0.3F * time);
  const float wide = Distance(Self().Position(), _destination) / 3;
  // A distance of 30 swings out by 10. A distance of 300 would give 100, which is over the limit,
  // so it swings by about 26.7.
  const float swing = side * (wide > kWidestBowSwing ? kShortBowSwing : wide);
  // Goes past the target sideways and comes back, while y runs evenly; together they draw the bow.
  Tween::Sequence(this)
      .AppendInterval(stagger)
      .Append(Tween::MoveX(this, _destination.x + swing, time / 2).Ease(Ease::OutCubic))
      .Append(Tween::MoveX(this, _destination.x, time / 2).Ease(Ease::InCubic));
  Tween::MoveY(this, _destination.y, time).Ease(Ease::Linear).Delay(stagger).OnComplete(this, &FlyingIcon::Land);
  HandOver(stagger + 0.85F * time, Slot::BehindTarget);
}

void FlyingIcon::FlyCircle(const PrizeBurst& burst, int count) {
  // One or two icons start large and shrink to the peak of 1.5 instead of growing from nothing.
  if (count <= 2) _picture->GetObject()->SetScale(4);
  Swell(burst.delay, 1.5F, 0.5F, 0.8F, 0.5F);
  const float wait = Random::Range(0.0F, kLongestSpreadWait) + burst.delay;
  // Without a burst delay and with a wait of 0.1, it lands at 0.1 + 0.5 + 1.1 = 1.7 seconds, after
  // the handover at 1.3.
  SpreadAndFly(Random::InsideUnitCircle() * 2, Ease::OutExpo, wait, burst.delay, 1.1F)
      .OnComplete(this, &FlyingIcon::LandWithPulse);
  if (burst.withFade) FadeAfterSpread(wait);
  HandOver(wait + 1.2F, Slot::BehindTarget);
}

void FlyingIcon::FlySmallCircle(const PrizeBurst& burst, Slot slot) {
  Swell(burst.delay, 0.8F * burst.scale, 0.5F, 0.5F * burst.scale, 0.5F);
  const float wait = Random::Range(0.0F, kLongestSpreadWait) + burst.delay;
  SpreadAndFly(Random::InsideUnitCircle() * 0.6F, Ease::OutExpo, wait, burst.delay, 0.8F)
      .OnComplete(this, &FlyingIcon::LandWithPulse);
  HandOver(burst.delay + 1.1F, slot);
}

void FlyingIcon::FlySquare(float delay, int count) {
  if (count <= 2) _picture->GetObject()->SetScale(4);
  Swell(delay, 2, 0.5F, 1, 0.5F);
  const float wait = Random::Range(0.0F, delay + kLongestSpreadWait);
  // The offset is squeezed into a flat ellipse, ten times as wide as it is high. This path has no
  // handover, so the icon keeps its parent.
  SpreadAndFly(Random::InsideUnitCircle() * Vec2{1.6F, 0.16F}, Ease::OutExpo, wait, delay, 0.8F)
      .OnComplete(this, &FlyingIcon::Land);
}

void FlyingIcon::FlyTurning(const PrizeBurst& burst, int count) {
  // Drawn once and shared, so that this icon's fade, turn and departure stay together.
  const float lag = Random::Range(0.0F, 0.6F);
  if (count <= 3) _picture->GetObject()->SetScale(1.5F);
  _picture->SetAlpha(0);
  Tween::Fade(_picture, 1, 0.45F).Delay(lag);
  Tween::Rotate(_picture, 720, Random::Range(0.3F, 0.6F)).Delay(lag);
  // Appended to Swell's own sequence, so the picture vanishes only after it has settled at 1.
  Swell(burst.delay, 1.2F, 0.6F, 1, lag + 0.5F).Append(Tween::Scale(_picture, 0, 0.3F));
  SpreadAndFly(Random::InsideUnitCircle() * 3, Ease::OutSine, lag + burst.delay, burst.delay, 0.8F)
      .OnComplete(this, &FlyingIcon::LandWithPulse);
  if (burst.withFade) FadeAfterSpread(lag + burst.delay);
}

void FlyingIcon::FlyArc(float delay) {
  Swell(delay, 2, 1, 0, 1);
  // Only the first leg; LeaveArc starts the second from the turn once this one is complete.
  Tween::Move(this, kArcTurn, 1)
      .Ease(Ease::OutExpo)
      .Delay(Random::Range(0.0F, delay + kLongestSpreadWait))
      .OnComplete(this, &FlyingIcon::LeaveArc);
}

void FlyingIcon::LeaveArc() {
  Tween::Scale(_picture, 0, 1).Delay(Random::Range(0.0F, 0.5F));
  Tween::Move(this, _destination, 1)
      .Delay(Random::Range(0.0F, 0.5F))
      .OnStart({this, [this] { Self().SetAsFirstSibling(); }})
      .OnComplete(this, &FlyingIcon::LandWithPulse);
}

// Grows, holds and shrinks the picture, and returns the sequence so that a caller can append to
// it.
Tween FlyingIcon::Swell(float delay, float peak, float peakSeconds, float end, float endSeconds, float pause) {
  return Tween::Sequence(this)
      .AppendInterval(delay)
      .Append(Tween::Scale(_picture, peak, peakSeconds))
      .AppendInterval(pause)
      .Append(Tween::Scale(_picture, end, endSeconds));
}

// The spread starts from the position at the time of the call, so Fly must have placed the icon
// before.
Tween FlyingIcon::SpreadAndFly(Vec2 offset, Ease ease, float wait, float pause, float flightSeconds) {
  return Tween::Sequence(this)
      .AppendInterval(wait)
      .Append(Tween::Move(this, Self().Position() + offset, kSpreadSeconds).Ease(ease))
      .AppendInterval(pause)
      .Append(Tween::Move(this, _destination, flightSeconds).Ease(Ease::InSine));
}

// For a wait of 0.1 the fade runs from 1.1 to 1.6 seconds, just short of FlyCircle's landing at
// 1.7 when the burst has no delay.
void FlyingIcon::FadeAfterSpread(float wait) { Tween::Fade(_picture, 0, 0.5F).Delay(wait + kSpreadSeconds + 0.5F); }

// Puts the icon among the target's siblings or inside the target, so that it is layered with them
// for the rest of its flight.
void FlyingIcon::HandOver(float seconds, Slot slot) {
  Invoke(std::max(seconds, 0.0F), [this, slot] {
    // Target or icon may have gone during the wait; the icon then keeps its present parent.
    if (!_target || !_target->IsActive() || Self().IsDestroyed()) return;
    const Ref<Object> holder = slot == Slot::WithinTarget ? _target : _target->Parent();
    if (!holder) return;
    // Keeping the world placement prevents a visible jump when the parent changes.
    Self().SetParent(holder, Keep::World);
    Self().SetSorting(std::nullopt);
    // Taking the target's own index puts the icon just behind it; 0 puts it behind all siblings.
    if (slot != Slot::WithinTarget) Self().SetSiblingIndex(slot == Slot::BehindTarget ? _target->SiblingIndex() : 0);
  });
}

void FlyingIcon::LandWithPulse() {
  PulseTarget(_target);
  Land();
}

}  // namespace Korvane::Gushmore
