/*
 * Plays one of four endless scenery animations, picked once at start by the type field. Patrol,
 * shake and gunfire are tweens that loop themselves, while each guard runs a chain that calls
 * Blink again when it ends. Only the guard case reads the guard list, and only the gun case reads
 * the gun and bullet.
 */
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/graphic.h"

namespace Korvane::Gushmore {

GUSHMORE_ENUM(WarAnim, GUARD, TANK, CAR, LIQUIDATE)

/// The life of the war scene: sentries that duck, a tank on patrol, a rattling car, a gun that fires.
class WarAnimations final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("type", _type)("guard", _guard)("gun", _gun);
    fields("bullet", _bullet);
  }

 private:
  static constexpr float kFlickerSeconds = 0.15F;
  static constexpr int kMinWatch = 10;
  static constexpr int kMaxWatch = 14;
  static constexpr float kPatrolSeconds = 7;
  static constexpr int kMaxElevation = 34;
  static constexpr Vec2 kRecoil{-0.05F, 0.03F};

  void Start() override {
    switch (_type) {
      case WarAnim::GUARD:
        for (const Ref<Object>& guard : _guard) Blink(guard);
        break;
      case WarAnim::TANK:
        Patrol();
        break;
      case WarAnim::CAR:
        Tween::Shake(this, {0.012F, 0.012F}, 1.5F).Loops(Tween::kForever);
        break;
      case WarAnim::LIQUIDATE:
        Fire();
        break;
    }
  }

  // One round lasts between 14.3 and 22.8 seconds: 2 to 5 in view, 2 to 3.5 hidden, two flickers
  // of 0.15, then 10 to 14 on watch. Restarting by callback instead of looping draws new waits
  // each round.
  void Blink(const Ref<Object>& guard) {
    const Action hide(guard, [guard] { guard->SetActive(false); });
    const Action show(guard, [guard] { guard->SetActive(true); });
    Tween::Sequence(this)
        .AppendInterval(Random::Range(2.0F, 5.0F))
        .AppendCallback(hide)
        .AppendInterval(Random::Range(2.0F, 3.5F))
        .AppendCallback(show)
        .AppendInterval(kFlickerSeconds)
        .AppendCallback(hide)
        .AppendInterval(kFlickerSeconds)
        .AppendCallback(show)
        .AppendInterval(static_cast<float>(Random::Range(kMinWatch, kMaxWatch + 1)))
        .OnComplete(this, [this, guard] { Blink(guard); });
  }

  void Patrol() {
    // Read before any movement, so that the second leg ends where the tank began.
    const Vec2 post = Self().Position();
    Tween::Sequence(this)
        .AppendInterval(3)
        .Append(Tween::Move(this, post + Vec2{2, 0}, kPatrolSeconds))
        .Append(Tween::Move(this, post, kPatrolSeconds))
        .Delay(2)
        .Loops(Tween::kForever);
  }

  void Fire() {
    // Drawn once before the loop is built, so every round raises the gun to the same angle, from 0
    // to 34 inclusive.
    const auto elevation = static_cast<float>(Random::Range(0, kMaxElevation + 1));
    // Kept as the fixed point for the recoil: a mount at (1, 2) kicks back to (0.95, 2.03) and
    // then returns.
    const Vec2 mount = _gun->Position();
    const Vec2 target{5, _bullet->GetObject()->Position().y + 0.2F};
    _bullet->SetAlpha(0);
    Tween::Sequence(this)
        .Append(Tween::Rotate(_gun, elevation, 2))
        .Append(Tween::Rotate(_gun, 0, 2))
        .Append(Tween::Fade(_bullet, 1, 0.5F))
        .Append(Tween::Move(_bullet, target, 1).Ease(Ease::OutSine))
        .Join(Tween::Scale(_bullet, 0.2F, 0.3F))
        .Join(Tween::Fade(_bullet, 0, 1))
        .Join(Tween::Move(_gun, mount + kRecoil, 0.1F))
        .Append(Tween::Move(_gun, mount, 0.5F))
        .Join(Tween::Fade(_bullet, 0, 1))
        .Delay(1.5F)
        .Loops(Tween::kForever);
  }

  WarAnim _type = WarAnim::GUARD;
  std::vector<Ref<Object>> _guard;
  Ref<Object> _gun;
  Ref<Graphic> _bullet;
};

GUSHMORE_COMPONENT(WarAnimations);

}  // namespace Korvane::Gushmore
