/*
 * Carries a drop through one flight and hands it back at the end. The throwing methods go through
 * `Launch`, which overwrites the pose and speed left by an earlier flight. After that `Update`
 * moves the drop by hand, except in `CustomMegapumpDrop`, which turns `_falling` off and leaves
 * the movement to tweens. `Finish` ends the flight, and since it clears `OnDropCompleted`, the
 * callback has to be set again before the next throw.
 */
#include "extraction/drops/drop_item.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "extraction/drops/drop_heading.h"
#include "extraction/drops/passing_effect.h"
#include "ui/effects/pulse.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kGravity = 6;
constexpr float kBottom = -4.85F;
constexpr float kScale = 0.85F;

float ToEitherSide(float slowest, float fastest) {
  return Random::Range(0, 2) == 1 ? Random::Range(slowest, fastest) : Random::Range(-fastest, -slowest);
}

}  // namespace

GUSHMORE_COMPONENT(DropItem);

void DropItem::Declare(Fields& fields) {
  fields("picture", _renderer)("oilDropEffect", _oilDropEffect)("oilSplashEffect", _oilSplashEffect);
}

void DropItem::DefaultDrop(Vec2 start) {
  Drop(start);
  DropEffect(start);
}

void DropItem::Drop(Vec2 start) { Launch(start, kScale, {ToEitherSide(0.7F, 1.3F), 4}); }

void DropItem::DropEffect(Vec2 start) const { ShowPassingEffect(_oilDropEffect, start + Vec2{0, 0.2F}, 1.1F); }

void DropItem::EventPumpDrop(Vec2 start) {
  Launch(start, 0.45F, {ToEitherSide(0.4F, 0.9F), 1});
  Invoke(1, &DropItem::Finish);
}

void DropItem::CustomMegapumpDrop(Vec2 start, const Ref<Object>& target) {
  Launch(start, 1 / 1.2F, {});
  _falling = false;
  Self().SetRotation(-10);
  // The scale and rotation sequences run side by side, and both last 1.5 s, the same as the path
  // below.
  Tween::Sequence(this).Append(Tween::Scale(this, 1, 1)).Append(Tween::Scale(this, 0.6F, 0.5F));
  Tween::Sequence(this).Append(Tween::Rotate(this, 180, 0.5F)).Append(Tween::Rotate(this, 200, 1));
  const std::vector<Vec2> way{start + Vec2{0.5F, 1}, start + Vec2{1.5F, 2}, start + Vec2{2.5F, 3}, target->Position()};
  Tween::Path(this, way, 1.5F, PathType::CatmullRom).OnComplete(this, [this, target] {
    PulseTarget(target);
    Finish();
  });
}

void DropItem::Launch(Vec2 start, float scale, Vec2 speed) {
  _speed = speed;
  _falling = true;
  Self().SetPosition(start);
  Self().SetScale(scale);
  Self().SetRotation(0);
  _renderer->GetObject()->SetRotation(speed == Vec2{} ? 0 : DropHeading(speed));
  _renderer->SetAlpha(1);
  SetActive(true);
}

void DropItem::Update() {
  if (!_falling) return;
  const float seconds = Time::Delta();
  _renderer->GetObject()->SetRotation(DropHeading(_speed));
  const Vec2 position = Self().Position() + _speed * seconds;
  Self().SetPosition(position);
  _speed.y -= kGravity * seconds;
  // The drop grows by a quarter a second until it passes a third of `kBottom`, about -1.62, and
  // then shrinks by one a second. The lower limit of 0 keeps the scale from turning negative and
  // mirroring the picture.
  Self().SetScale(std::max(0.0F, Self().Scale().x + (position.y <= kBottom / 3 ? -seconds : seconds / 4)));
  // This falls below 1 only in the last unit above the bottom: at -4.35 it is 0.5.
  _renderer->SetAlpha(position.y - kBottom);
  if (position.y >= kBottom) return;

  if (!_endSplash && _oilSplashEffect) _endSplash = ShowPassingEffect(_oilSplashEffect, position, 2);
  Finish();
}

void DropItem::Finish() {
  // Copied first because `Reset` clears the member. The callback runs last, so the pool gets back
  // a drop that is already hidden and idle.
  const Action completed = OnDropCompleted;
  Reset();
  if (completed) {
    completed();
  } else {
    Self().Destroy();
  }
}

void DropItem::Reset() {
  // Stops the timer of `EventPumpDrop`, which could otherwise finish a later flight of the same
  // drop.
  CancelInvokes();
  Tween::KillAll(this);
  Self().SetScale(kScale);
  SetActive(false);
  OnDropCompleted = nullptr;
}

}  // namespace Korvane::Gushmore
