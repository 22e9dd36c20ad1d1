/*
 * Takes a collectible through its ready, collected and waiting states. UpdateView asks
 * HolidayUtils which state applies, and Refresh repeats the question each second while
 * _waitProduction is set. A tap counts only while _canApply is set; it starts the leaving effects,
 * pays the reward and saves the time of collecting.
 */
#include "events/collectibles/holiday_location_item_controller.h"

#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "engine/animation/tween.h"
#include "engine/scene/scenes.h"
#include "locations/scene/common_location_controller.h"
#include "locations/table/location_utils.h"
#include "ui/flights/animation_source.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kReward = 3;
constexpr float kAnimationFadeDelay = 1.0F / 3;
constexpr float kVanishSeconds = 0.2F;
constexpr int kSoundRepeats = 4;
constexpr float kSoundGap = 0.05F;
constexpr float kSoundVolume = 10;

}  // namespace

GUSHMORE_COMPONENT(HolidayLocationItemController);

void HolidayLocationItemController::Declare(Fields& fields) {
  HolidayLocationItemVisualStuff::Declare(fields);
  fields("holiday", _holidayType)("spawnPoint", _spawningAnimationPoint)("collectedSprites", _collectedSprites);
}

void HolidayLocationItemController::Awake() { _locationType = CurrentLocation(); }

void HolidayLocationItemController::Start() {
  // The desert must have been visited at least once, whichever location the item is in.
  if (!HolidayUtils::IsHolidayActive(_holidayType) || LocationUtils::GetVisitsCount(LocationType::DESERT) <= 0) {
    return Self().Parent()->SetActive(false);
  }
  // Returns before Refresh starts, so an item that isn't due at this point isn't polled for.
  if (!HolidayUtils::IsAvailableToSpawn(_locationType, _holidayType)) return SetActive(false);
  UpdateView();
  StartRoutine(Refresh());
}

Routine HolidayLocationItemController::Refresh() {
  while (true) {
    co_await Seconds(1);
    if (_waitProduction) UpdateView();
  }
}

void HolidayLocationItemController::UpdateView() {
  HolidayUtils::IsAvailableToSpawn(_locationType, _holidayType) ? EnableReadyState() : EnableWaitingState();
  // Cleared only after the state is shown, because the fades read it: the first view appears at
  // once, and later ones take a second.
  _initialization = false;
}

void HolidayLocationItemController::EnableReadyState() {
  EnableSprites();
  EnableParticles();
  _initialization ? ShowAnimation() : UnfadeAnimation();
  _canApply = true;
  _waitProduction = false;
}

void HolidayLocationItemController::EnableWaitingState() {
  DisableParticles();
  _canApply = false;
  _waitProduction = true;
}

void HolidayLocationItemController::OnPointerClick(const PointerEvent&) {
  if (!_canApply) return;
  // Cleared before anything else, so further taps during the fade pay nothing.
  _canApply = false;
  EnableApplyAnimation();
  ApplyPrize();
}

void HolidayLocationItemController::EnableApplyAnimation() {
  DisableSprites(true);
  DisableParticles();
  Invoke(kAnimationFadeDelay, [this] { FadeAnimation(); });
  StartRoutine(PlayCollectSound());
  // With no collected sprites the object isn't destroyed here: it stays faded out, and Refresh
  // brings it back once it is available again.
  for (const auto& sprite : _collectedSprites) {
    Tween::Fade(sprite, 0, kVanishSeconds).OnComplete(this, [this] { Self().Destroy(); });
  }
}

Routine HolidayLocationItemController::PlayCollectSound() {
  // The plays overlap if the sound is longer than the gap, as each starts about 0.05 seconds after
  // the one before.
  for (int played = 0; played < kSoundRepeats; ++played) {
    PlaySound("garbage", kSoundVolume);
    co_await Seconds(kSoundGap);
  }
}

void HolidayLocationItemController::ApplyPrize() {
  HolidayUtils::AppendHolidayValueCount(_holidayType, kReward);
  Context::AnimationSource().AnimateObject({.path = AnimationType::SmallCircle,
                                            .prize = HolidayUtils::GetPrizeTypeByHolidayEvent(_holidayType),
                                            .from = _spawningAnimationPoint->Position(),
                                            .target = Scenes::FindTagged("HalloweenTarget"),
                                            .time = 1,
                                            .amount = kReward});
  // Saved before the item begins to wait, so the next check by Refresh already takes this
  // collecting into account.
  HolidayUtils::SetTimeCollectingHolidayObject(_locationType, _holidayType);
  _waitProduction = true;
}

}  // namespace Korvane::Gushmore
