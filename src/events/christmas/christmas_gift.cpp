/*
 * Turns the first touch of a gift into a random number of toys, each credited at once and then
 * shown flying to the counter.
 */
#include "events/christmas/christmas_gift.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "events/christmas/christmas_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kFewestToys = 5;
constexpr int kMostToys = 15;
constexpr float kGrowSeconds = 0.3F;
constexpr float kScatterRadius = 1.6F;
constexpr float kScatterSeconds = 0.6F;
constexpr float kFlightSeconds = 0.8F;
constexpr float kFadeSeconds = 0.5F;

}  // namespace

GUSHMORE_COMPONENT(ChristmasGift);

void ChristmasGift::OnPointerDown(const PointerEvent&) {
  // `exchange` hands back the old value, so the first touch passes and later ones end here.
  if (std::exchange(_clicked, true)) return;
  _onClick();
  for (int left = Random::Range(kFewestToys, kMostToys + 1); left > 0; --left) SpawnToy();
  Tween::Fade(Get<SpriteRenderer>(), 0, kFadeSeconds);
  if (_glow) Tween::Fade(_glow, 0, kFadeSeconds);
  Self().SetTouchable(false);
}

void ChristmasGift::SpawnToy() {
  const float growDelay = Random::Range(0.3F, 0.6F);
  const float moveDelay = Random::Range(0.0F, 0.5F);
  // Credited before the tweens start, so the count does not depend on the flight. The delay passed
  // along lies between 1.4 and 2.2 seconds: 0.3 to 0.6, plus 0 to 0.5, plus the fixed 0.3 and 0.8.
  ChristmasUtils::AppendGiftsCount(1, growDelay + moveDelay + kGrowSeconds + kFlightSeconds);

  const Ref<Object> toy = _toy.Instantiate();
  toy->SetPosition(Self().Position());
  toy->SetScale(0.3F);
  Tween::Scale(toy, 0.7F, kGrowSeconds).Delay(growDelay);
  const Tween flight = Tween::Sequence(toy).AppendInterval(moveDelay).Append(
      Tween::Move(toy, toy->Position() + Random::InsideUnitCircle() * kScatterRadius, kScatterSeconds));
  // In a scene without the counter the toy only scatters; it is destroyed at the end either way.
  if (const auto counter = Scenes::FindTagged("christmasTarget")) {
    flight.Append(Tween::Move(toy, counter->Position(), kFlightSeconds).Ease(Ease::InQuad));
  }
  flight.OnComplete(toy, [toy] { toy->Destroy(); });
}

}  // namespace Korvane::Gushmore
