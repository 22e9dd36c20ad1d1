/*
 * Repeats a flight for as long as the component is enabled, with the routine chosen once on start.
 * Both routines move the object through FlyThereAndBack: out to a point beyond one side, a turn,
 * then across to the mirrored point. The hide and show messages switch only the renderer, so a
 * hidden ghost keeps flying.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/messaging/messenger.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/screen.h"

namespace Korvane::Gushmore {

/// Flies a Halloween figure across the screen and back: the ghost if it has an animation, or else a flock of bats.
class HolidayAnimatrionsController final : public Component {
 public:
  void Declare(Fields& fields) override { fields("animation", _animation)("renderer", _renderer); }

 private:
  // A period must stay longer than two crossings: 2 * 20 = 40 of 45 seconds here, and 2 * 10 = 20
  // of 25 for the bats. Otherwise a new flight would begin while the last still moved the object.
  static constexpr float kGhostCrossingSeconds = 20;
  static constexpr float kGhostPeriod = 45;
  static constexpr float kBatCrossingSeconds = 10;
  static constexpr float kBatPeriod = 25;

  void OnEnable() override {
    if (!_animation) return;
    Messenger::AddListener(MessengerKeys::CASPER_HIDE, this, [this] { _renderer->SetEnabled(false); });
    Messenger::AddListener(MessengerKeys::CASPER_SHOW, this, [this] { _renderer->SetEnabled(true); });
  }

  void OnDisable() override { Messenger::RemoveListeners(this); }

  void Start() override { StartRoutine(_animation ? Haunt() : Flutter()); }

  Routine Haunt() {
    _animation->Play("animation");
    const Vec2 startScale = Self().Scale();
    const Vec2 corner = Screen::WorldRect().max;
    while (IsEnabled()) {
      // Undoes the mirroring that TurnRound left from the last flight.
      Self().SetScale(startScale);
      FlyThereAndBack({Random::Range(-10 - corner.x, -5 - corner.x), Random::Range(-corner.y, corner.y)},
                      kGhostCrossingSeconds);
      co_await Seconds(kGhostPeriod);
    }
  }

  Routine Flutter() {
    while (IsEnabled()) {
      FlyBats();
      co_await Seconds(kBatPeriod);
    }
  }

  void FlyBats() {
    std::vector<Ref<Object>> resting = Self().Children();
    // The children kept in the list sit this flight out: with five bats and a draw of 2, the first
    // two rest and three fly. The minimum stops resize from adding null entries when there are
    // fewer bats than drawn.
    resting.resize(std::min<std::size_t>(resting.size(), Random::Range(0, 3)));
    for (const auto& bat : resting) bat->SetActive(false);

    const Vec2 corner = Screen::WorldRect().max;
    const Vec2 target{Random::Range(corner.x + 2, corner.x + 3), Random::Range(-corner.y, corner.y)};
    const Vec2 way = target - Self().Position();
    Self().SetScale({std::abs(Self().Scale().x), Self().Scale().y});
    // Tilts the flock along its way, in degrees: a way of (4, 4) gives 45.
    Self().SetRotation(std::atan2(way.y, way.x) / kRadiansPerDegree);
    // The callback holds its own copy of the list, since it runs long after this call has
    // returned.
    FlyThereAndBack(target, kBatCrossingSeconds).OnComplete(this, [resting] {
      for (const auto& bat : resting) bat->SetActive(true);
    });
  }

  Tween FlyThereAndBack(Vec2 target, float secondsEachWay) {
    return Tween::Sequence(this)
        .Append(Tween::Move(this, target, secondsEachWay))
        .AppendCallback({this, &HolidayAnimatrionsController::TurnRound})
        .Append(Tween::Move(this, {-target.x, target.y}, secondsEachWay));
  }

  void TurnRound() {
    Self().SetScale(Self().Scale() * Vec2{-1, 1});
    // The way back keeps the target's height, so it is level and needs no tilt.
    Self().SetRotation(0);
  }

  Ref<Animator> _animation;
  Ref<SpriteRenderer> _renderer;
};

GUSHMORE_COMPONENT(HolidayAnimatrionsController);

}  // namespace Korvane::Gushmore
