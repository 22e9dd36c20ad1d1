/*
 * Slides bonus buttons into view from time to time and takes them away again. Start checks once
 * whether this button may be offered and starts AppearanceLoop, whose winning rolls start
 * ShowBonus as the job _offer. That routine waits for one of two places shared by all the buttons,
 * slides in, drains its fill as a clock and ends in HideBonusButton, which frees the place.
 */
#include "progression/bonus_views/bonus_appear.h"

#include <algorithm>
#include <array>

#include "core/adverts/ads_helper.h"
#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"
#include "core/sessions/session_utils.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/statics.h"
#include "locations/scene/common_location_controller.h"
#include "progression/bonuses/bonuses_utils.h"
#include "progression/bonuses/money_bonus.h"
#include "tutorial/model/tutorial_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kShownX = -185;
constexpr float kSlideSeconds = 1;
constexpr float kShortWait = 1;
constexpr int kMinutesBeforeMegapump = 30;

struct Slot {
  float y;
  Ref<BonusAppear> holder;
};

/// The upper place first.
struct Slots {
  std::array<Slot, 2> all{{{-170, nullptr}, {-325, nullptr}}};
};

}  // namespace

GUSHMORE_COMPONENT(BonusAppear);

void BonusAppear::Declare(Fields& fields) {
  fields("bonusType", _bonusType)("minAppearRange", _minAppearRange)("maxAppearRange", _maxAppearRange);
  fields("buttonExist", _buttonExist)("bonusImage", _bonusImage)("bonusText", _bonusText);
}

void BonusAppear::Start() {
  // The checks are made once. A button that fails one gets no loop, as nothing else starts it.
  if (!Context::Features().IsAvailable(GameExtensionType::EXTENSION_BONUSES)) return;
  if (!Context::AdsHelper().HasVideo() || !OpenFeature()) return;
  if (CurrentLocation() == LocationType::HOME) StartRoutine(AppearanceLoop());
}

// The tutorial opens the other bonuses; the megapump opens by itself once the player has been around for a while.
bool BonusAppear::OpenFeature() const {
  using enum GameExtensionType;
  GameExtensionUtils& features = Context::Features();
  if (_bonusType == Bonuses::AUTO) return features.IsAvailable(EXTENSION_BONUS_AUTO);
  if (_bonusType == Bonuses::DRONE) return features.IsAvailable(EXTENSION_BONUS_DRONE);
  if (_bonusType != Bonuses::MEGAPUMP || features.IsAvailable(EXTENSION_BONUS_MEGAPUMP)) return true;
  if (SessionUtils::GetMinutesAfterTheFirstSession() < kMinutesBeforeMegapump) return false;
  features.SetStateForGameExtension(EXTENSION_BONUS_MEGAPUMP, GameExtensionState::OPEN);
  return true;
}

Routine BonusAppear::AppearanceLoop() {
  // Drawn once for the whole loop, so the rounds of one button stay evenly spaced.
  const float longWait = Random::Range(10.0F, 12.0F);
  while (true) {
    if (Context::AdsHelper().IsAvailable()) {
      if (BonusesUtils::IsBonusActive(_bonusType)) {
        co_await RealSeconds(kShortWait);
      } else if (!IsOffered()) {
        const int roll = Random::Range(0, 100);
        // With a range of 0 to 30 the rolls 1 to 30 win, a chance of 30 in 100; a roll of 0 loses.
        if (roll > _minAppearRange && roll <= _maxAppearRange) ShowBonusFromDebug(false);
      }
    }
    co_await RealSeconds(longWait);
  }
}

void BonusAppear::ShowBonusFromDebug(bool instant) {
  // A second routine for the same button would take a second place.
  if (!IsOffered()) _offer = StartRoutine(ShowBonus(instant));
}

Routine BonusAppear::ShowBonus(bool instant) {
  while (!TakeSlot()) co_await NextFrame();
  if (_bonusType == Bonuses::MONEY) _bonusText->SetText(Format("+{} $", MoneyBonus::Amount()));
  _bonusImage->SetFillAmount(1);
  Self().SetTouchable(true);

  _tween.Kill();
  _tween = Tween::LocalMoveX(this, kShownX, instant ? 0 : kSlideSeconds);
  while (_tween.IsAlive() || (instant && IsAwaitedByTutorial())) co_await NextFrame();

  _tween = Tween::Value(1, 0, _buttonExist, {_bonusImage, &Image::SetFillAmount}).Ease(Ease::Linear);
  while (_tween.IsAlive()) co_await NextFrame();
  // Has to come last, since it stops _offer, the very job that runs this routine.
  HideBonusButton();
}

// While this holds, an instant AUTO offer keeps its full fill and cannot run out before the player
// has finished that tutorial step.
bool BonusAppear::IsAwaitedByTutorial() const {
  return _bonusType == Bonuses::AUTO &&
         !TutorialUtils::IsFinished(TUTOR_BRANCH::MAIN, TUTOR_NAME_ID::MEETING_WITH_AUTO);
}

// Tries -170 before -325. When both are held it returns false, and ShowBonus asks again on the
// next frame.
bool BonusAppear::TakeSlot() {
  auto& slots = Statics::Get<Slots>().all;
  const auto slot = std::ranges::find_if(slots, [](const Slot& it) { return !it.holder; });
  if (slot == slots.end()) return false;
  slot->holder = this;
  Self().SetLocalPosition({Self().LocalPosition().x, slot->y});
  return true;
}

void BonusAppear::HideBonusButton() {
  // Also ends an offer that is still waiting for a place.
  _offer.Stop();
  for (Slot& slot : Statics::Get<Slots>().all) {
    if (slot.holder.Get() == this) slot.holder = nullptr;
  }
  Self().SetTouchable(false);
  _bonusText->SetText("");
  _tween.Kill();
  // The place is already free while the button slides out. The fill is restored at the end, when
  // the button has left the view.
  _tween = Tween::LocalMoveX(this, 0, kSlideSeconds).OnComplete(this, [this] { _bonusImage->SetFillAmount(1); });
}

}  // namespace Korvane::Gushmore
