#include "casino/chest_opening/chest_prize_effect.h"

#include <utility>

#include "engine/base/random.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kThrowHeight = 3;
constexpr float kStartScale = 0.1F;

}  // namespace

GUSHMORE_COMPONENT(ChestPrizeEffect);

void ChestPrizeEffect::Show(Vec2 start, Action onLanded) {
  const Vec2 leap{static_cast<float>(Random::Range(-1, 1)), static_cast<float>(Random::Range(-1, 1) + kThrowHeight)};
  const float riseSeconds = Random::Range(0.3F, 0.6F);
  Self().SetScale(1);
  _prize->SetPosition(start);
  _prize->SetScale(kStartScale);
  _flight = Tween::Sequence(_prize)
                .Append(Tween::Move(_prize, start + leap, riseSeconds).Ease(Ease::OutSine))
                .Join(Tween::Scale(_prize, 1, riseSeconds))
                .Append(Tween::LocalMove(_prize, {}, Random::Range(0.8F, 1.2F)).Ease(Ease::InOutSine))
                .OnComplete(std::move(onLanded));
}

void ChestPrizeEffect::Hide() {
  _flight.Kill();
  Self().SetScale(0);
}

}  // namespace Korvane::Gushmore
