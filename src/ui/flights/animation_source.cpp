/*
 * Sends a burst of icons to a counter and pays its reward once they have flown. AnimateObject
 * first records the reward as owed, then Launch creates the icons, and Settle waits for the last
 * of them before it pays and tells the caller. Two static helpers, independent of the bursts,
 * start looping movements on objects of the map.
 */
#include "ui/flights/animation_source.h"

#include <algorithm>

#include "casino/prizes/prizes_icons.h"
#include "core/rewards/owed_rewards.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "ui/flights/flying_icon.h"

namespace Korvane::Gushmore {
namespace {

Ref<Object> MainCanvas() {
  if (const auto tagged = Scenes::FindTagged("mainCanvas")) return tagged;
  return ObjectRef(Scenes::Find<Canvas>());
}

/// A place in the units of the object's parent, where it stays true while the map is scrolled.
Vec2 InParent(const Object& object, Vec2 world) { return object.Parent() ? object.Parent()->ToLocal(world) : world; }

}  // namespace

GUSHMORE_COMPONENT(AnimationSource);

void AnimationSource::AnimateObject(const PrizeBurst& burst) {
  const Action pay = burst.reward ? OwedRewards::Owe(burst.reward) : nullptr;
  StartRoutine(Settle(Launch(burst), pay, burst.onComplete));
}

Ref<Object> AnimationSource::Launch(const PrizeBurst& burst) const {
  const Ref<Object> canvas = MainCanvas();
  // Nothing flies without a canvas, yet Settle still pays and completes.
  if (!canvas) return nullptr;
  const auto drawTarget = [&burst]() -> Ref<Object> {
    if (burst.randomTargets.empty()) return burst.target;
    return Random::Pick(burst.randomTargets);
  };
  // Drawn once, so that the burst keeps together; only Circle draws anew for each icon.
  const Ref<Object> sharedTarget = drawTarget();
  const Sprite sprite = PrizesIcons::Of(burst.prize);
  // Clamped before the cast, so a huge amount cannot overflow an int. With the default limit 500
  // gives 40 icons, and a negative amount gives none.
  const int count = static_cast<int>(std::clamp<std::int64_t>(burst.amount, 0, _maxAmount));

  Ref<Object> last;
  for (int index = 0; index < count; ++index) {
    const Ref<Object> target = burst.path == AnimationType::Circle ? drawTarget() : sharedTarget;
    if (!target) continue;
    const auto icon = _iconTemplate.Instantiate<FlyingIcon>(canvas);
    icon->Fly(burst, sprite, target, index, count);
    // Settle watches this icon alone: the last launched, which need not be the last to land.
    last = icon->GetObject();
  }
  return last;
}

// An icon is freed whether it lands or goes down with its dialog or scene.
Routine AnimationSource::Settle(Ref<Object> lastIcon, Action pay, Action onComplete) {
  // The wait comes before the test, so even a burst without icons completes a frame later and not
  // inside AnimateObject.
  do {
    co_await NextFrame();
  } while (lastIcon);
  pay();
  onComplete();
}

void AnimationSource::ShakeAuto(const ObjectRef& object) {
  Tween::LocalMove(object, InParent(*object, object->Position() + Vec2{0.003F, -0.0025F}), 0.25F)
      .Ease(Ease::InOutQuint)
      .Loops(Tween::kForever, LoopType::Yoyo);
}

void AnimationSource::AnimSpaceShip(const ObjectRef& ship) {
  const Vec2 start = ship->Position();
  const Vec2 ground = ship->LocalPosition();
  const Vec2 hover = InParent(*ship, start + Vec2{0, 0.1F});
  const Vec2 exit = InParent(*ship, start + Vec2{-5, -3.4F});
  // Only x is counted from the ship; the height is a fixed 10 in the world.
  const Vec2 entry = InParent(*ship, {start.x + 25, 10});
  // One trip takes 1 + 2.5 + 2.45 + 1 = 6.95 seconds, so it is over before the next begins.
  const Action trip(ship, [=] {
    Tween::Sequence(ship)
        .Append(Tween::LocalMove(ship, hover, 1))
        .Append(Tween::LocalMove(ship, exit, 2.5F))
        .AppendCallback({ship, [=] { ship->SetLocalPosition(entry); }})
        .Append(Tween::LocalMove(ship, hover, 2.45F))
        .Append(Tween::LocalMove(ship, ground, 1));
  });
  Scheduler::Repeat(10, 11, trip);
}

}  // namespace Korvane::Gushmore
