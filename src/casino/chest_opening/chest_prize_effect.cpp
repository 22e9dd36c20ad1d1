#include "casino/chest_opening/chest_prize_effect.h"

#include <utility>

#include "engine/base/random.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kThrowHeight = 3;
constexpr float kStartScale = 0.1F;

}  // namespace

GUSHMORE_COMPONENT(ChestPrizeEffect);

void ChestPrizeEffect::Show(Action onLanded) {
  // The view throws the prize as it opens, and the cell again as it starts: the prize lands once, after the last throw.
  _flight.Kill();
  if (onLanded) _onLanded = std::move(onLanded);
  const Vec2 start = _transformStart->Position();
  const Vec2 leap{static_cast<float>(Random::Range(-1, 1)), static_cast<float>(Random::Range(-1, 1) + kThrowHeight)};
  const float riseSeconds = Random::Range(0.3F, 0.6F);
  Self().SetScale(1);
  _prize->SetPosition(start);
  _prize->SetScale(kStartScale);
  _flight = Tween::Sequence(_prize)
                .Append(Tween::Move(_prize, start + leap, riseSeconds).Ease(Ease::OutSine))
                .Join(Tween::Scale(_prize, 1, riseSeconds))
                .Append(Tween::LocalMove(_prize, {}, Random::Range(0.8F, 1.2F)).Ease(Ease::InOutSine))
                .OnComplete(this, &ChestPrizeEffect::Land);
}

void ChestPrizeEffect::Land() { std::exchange(_onLanded, {})(); }

void ChestPrizeEffect::Hide() {
  _flight.Kill();
  _onLanded = {};
  Self().SetScale(0);
}

}  // namespace Korvane::Gushmore
