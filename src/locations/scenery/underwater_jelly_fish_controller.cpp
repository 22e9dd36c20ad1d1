/*
 * Moves its object in strokes of squeeze, stretch and glide, each stroke starting the next on
 * completion so that new random values are drawn every time.
 */
#include "engine/animation/tween.h"
#include "engine/base/random.h"

namespace Korvane::Gushmore {

/// Swims upwards stroke by stroke, and starts over at the top.
class UnderwaterJellyFishController final : public Component {
 public:
  void Declare(Fields& fields) override { fields("maxY", _maxY); }

 private:
  static constexpr int kMinAngle = 107;
  static constexpr int kMaxAngle = 116;
  static constexpr float kSqueezeSeconds = 0.15F;

  void Start() override {
    _home = Self().Position();
    Stroke();
  }

  void Stroke() {
    // Checked only between strokes, so a glide may end above _maxY before the jump home.
    if (Self().Position().y >= _maxY) Self().SetPosition(_home);
    const float length = Random::Range(0.4F, 0.5F);
    const auto angle = static_cast<float>(Random::Range(kMinAngle, kMaxAngle + 1));
    // An angle of 107 with length 0.5 glides by about (0.15, 0.48), and the rotation of -17 leans
    // the same way.
    const Vec2 glide = Vec2::FromDegrees(angle) * Vec2{-length, length};
    Self().SetRotation(90 - angle);
    Tween::Sequence(this)
        .Append(Tween::Scale(this, {1.05F, 0.95F}, kSqueezeSeconds))
        .Append(Tween::Scale(this, {0.95F, 1.05F}, kSqueezeSeconds))
        .Append(Tween::Move(this, Self().Position() + glide, Random::Range(2.0F, 3.0F)))
        .OnComplete(this, &UnderwaterJellyFishController::Stroke);
  }

  float _maxY = 9;

  Vec2 _home;
};

GUSHMORE_COMPONENT(UnderwaterJellyFishController);

}  // namespace Korvane::Gushmore
