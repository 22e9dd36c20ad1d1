/*
 * Turns presses on the bonus buttons into running bonuses and keeps gauges, effects, flags and the
 * income multiplier in step. A press leads to a grant, at once or through a video, and the grant
 * restarts the gauge and starts the effect; the gauge's finish event leads to the matching Stop
 * method. UpdateState rebuilds the same picture from the saved times when the scene starts, the
 * save is replaced or a bonus is taken over. Money has no gauge and is paid through a flight.
 */
#include "progression/bonus_views/bonus_controller.h"

#include <cstdint>

#include "core/adverts/ads_helper.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/save/abstract_data_helper.h"
#include "core/wallet/counter_manager.h"
#include "engine/scene/scenes.h"
#include "progression/bonus_views/auto_tapping.h"
#include "progression/bonus_views/bonus_appear.h"
#include "progression/bonus_views/bonus_cannon.h"
#include "progression/bonus_views/bonus_drone.h"
#include "progression/bonus_views/bonus_gauge.h"
#include "progression/bonuses/bonuses_utils.h"
#include "progression/bonuses/money_bonus.h"
#include "ui/flights/animation_source.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kFreeAutoUsedKey = "tutorial_free_apply";
/// The megapump's videos are reported under the drone's name too.
constexpr const char* kDronePlacement = "home_drone_bonus";

// Saves before it broadcasts, so that a listener that reads the multiplier gets the new one.
void ApplyMultiplier(Bonuses multiplier) {
  BonusesUtils::SetCurrentMultiplier(multiplier);
  Messenger::Broadcast(MessengerKeys::MACHINE_BONUS_CHANGED);
}

// Gives the save a time to resume from at once, since a gauge writes its own only when asked.
void SaveFullDuration(Bonuses bonus) { BonusesUtils::SetTimeLeft(bonus, BonusesUtils::GetBonusDuration(bonus)); }

// Clears the flag of a bonus with no time left, which would otherwise keep BonusAppear from
// offering it again. It does not set the flag for one that resumes.
bool ResumeOrClearFlag(BonusGauge& gauge, Bonuses bonus) {
  if (gauge.Resume()) return true;
  BonusesUtils::SetPlayerPrefsBonusActive(bonus, false);
  return false;
}

}  // namespace

GUSHMORE_COMPONENT(BonusController);

void BonusController::Declare(Fields& fields) {
  fields("x2Button", _x2Button)("autoButton", _autoButton)("droneButton", _droneButton);
  fields("cannonButton", _cannonButton)("moneyButton", _moneyButton);
  fields("x2Gauge", _x2Gauge)("autoGauge", _autoGauge)("droneGauge", _droneGauge)("cannonGauge", _cannonGauge);
  fields("autoTapping", _autoTapping)("drone", _drone)("cannon", _cannon);
}

void BonusController::Awake() {
  SetupX2();
  _autoButton->OnClick.Add(this, &BonusController::OnStartAuto);
  _droneButton->OnClick.Add(this, [this] { GrantForVideo(Bonuses::DRONE, kDronePlacement); });
  _cannonButton->OnClick.Add(this, [this] { GrantForVideo(Bonuses::MEGAPUMP, kDronePlacement); });
  _moneyButton->OnClick.Add(this, [this] {
    Context::AdsHelper().PlayVideo({this, &BonusController::UseMoney}, "home_money_bonus");
  });

  _autoGauge->OnFinished().Add(this, &BonusController::StopAuto);
  _droneGauge->OnFinished().Add(this, &BonusController::StopDrone);
  _cannonGauge->OnFinished().Add(this, &BonusController::StopMegapump);
}

void BonusController::SetupX2() {
  _x2Button->OnClick.Add(this, &BonusController::OnX2);
  _x2Gauge->OnFinished().Add(this, &BonusController::StopX2);
}

void BonusController::Start() {
  Context::OnSaveReplaced().Add(this, &BonusController::FollowSave);
  BonusesUtils::SetDefaultDuration(PremPurchaseUtils::IsPurchased(PremPurchaseType::VIP) ? 600 : 300);
  UpdateState();
}

void BonusController::OnApplicationFocus(bool focused) {
  // Gauges save nothing while they tick, and an app in the background may be ended without
  // OnDestroy.
  if (!focused) SaveTimeLeft();
}

void BonusController::SaveTimeLeft() const {
  for (const Ref<BonusGauge>& gauge : Gauges()) gauge->SaveTimeLeft();
}

// Countdowns that went on would write the old game's times over the new one's.
void BonusController::FollowSave() {
  // Interrupt has to come before UpdateState, since Resume leaves a gauge alone that still counts.
  for (const Ref<BonusGauge>& gauge : Gauges()) gauge->Interrupt();
  UpdateState();
}

// The order matters: gauges first, as UpdateMultiplier asks which of them count, and effects last,
// as the drone works out its portion from the extraction when it starts.
void BonusController::UpdateState() {
  BonusesUtils::SetSpeedUp(false);
  _x2Gauge->Resume();
  const bool automatic = ResumeOrClearFlag(*_autoGauge, Bonuses::AUTO);
  const bool megapump = ResumeOrClearFlag(*_cannonGauge, Bonuses::MEGAPUMP);
  const bool drone = ResumeOrClearFlag(*_droneGauge, Bonuses::DRONE);
  BonusesUtils::SetAuto(automatic);
  UpdateMultiplier();

  automatic ? _autoTapping->Play() : _autoTapping->Stop();
  megapump ? _cannon->Resume(_cannonGauge) : _cannon->Stop();
  drone ? _drone->Resume(_droneGauge) : _drone->Stop();
}

// Multipliers do not add up: the drone's goes before the megapump's, and that before the double income.
void BonusController::UpdateMultiplier() {
  // With the drone and the double income both counting the factor is 1.25, neither 2 nor 2.5.
  if (_droneGauge->IsCounting()) return ApplyMultiplier(Bonuses::DRONE);
  if (_cannonGauge->IsCounting()) return ApplyMultiplier(Bonuses::X3);
  ApplyMultiplier(_x2Gauge->IsCounting() ? Bonuses::X2 : Bonuses::X1);
}

void BonusController::StartBonusFromDebug(Bonuses bonus) {
  if (bonus == Bonuses::AUTO) _autoButton->OnClick.Invoke();
  if (bonus == Bonuses::DRONE) _droneButton->OnClick.Invoke();
  if (bonus == Bonuses::MEGAPUMP) _cannonButton->OnClick.Invoke();
}

void BonusController::StartBonusAnimation(Bonuses bonus) {
  if (bonus == Bonuses::AUTO) UseAutoExec();
  if (bonus == Bonuses::DRONE) UseDroneExec();
  if (bonus == Bonuses::MEGAPUMP) UseMegapumpExec();
}

// Interrupt drops the running count without saving it, so that Resume picks up the new time: with
// 40 seconds on the gauge and 120 in the save, the count goes on from 120.
void BonusController::TakeOver(Bonuses bonus) {
  if (bonus == Bonuses::X2) _x2Gauge->Interrupt();
  if (bonus == Bonuses::AUTO) _autoGauge->Interrupt();
  if (bonus == Bonuses::DRONE) _droneGauge->Interrupt();
  if (bonus == Bonuses::MEGAPUMP) _cannonGauge->Interrupt();
  UpdateState();
}

void BonusController::OnX2() {
  // Tested before the press is counted below, so the first press is granted without a video and
  // the second finds a count of 1.
  if (BonusesUtils::GetAppliedCount(Bonuses::X2) <= 0) {
    Grant(Bonuses::X2);
  } else {
    GrantForVideo(Bonuses::X2, "home_x2_bonus");
  }
  BonusesUtils::AppendAppliedCount(Bonuses::X2);
}

void BonusController::OnStartAuto() {
  Messenger::Broadcast(MessengerKeys::AUTO_EXTRACTION_START);
  if (Context::DataHelper().GetLong(kFreeAutoUsedKey) != 0) return GrantForVideo(Bonuses::AUTO, "home_auto_bonus");
  Context::DataHelper().SetLong(kFreeAutoUsedKey, 1);
  Grant(Bonuses::AUTO);
}

void BonusController::Grant(Bonuses bonus) {
  // StartBonusAnimation does nothing for X2, so that bonus has a way of its own.
  bonus == Bonuses::X2 ? UseX2Bonus() : StartBonusAnimation(bonus);
  BonusesUtils::RecordStart(bonus);
}

void BonusController::GrantForVideo(Bonuses bonus, const char* placement) {
  Context::AdsHelper().PlayVideo({this, [this, bonus] { Grant(bonus); }}, placement);
}

// Accepting one offer withdraws all four, those still waiting for a place included.
void BonusController::HideOffers() const {
  for (const Ref<Button>& button : {_autoButton, _droneButton, _cannonButton, _moneyButton}) {
    button->Get<BonusAppear>()->HideBonusButton();
  }
}

void BonusController::UseX2Bonus() {
  SaveFullDuration(Bonuses::X2);
  // A press while the bonus runs starts it over from the full time; the time that was left is not
  // added.
  _x2Gauge->Restart();
  UpdateState();
}

void BonusController::UseAutoExec() {
  HideOffers();
  // StopAuto zeroes the saved time, stops the hand and clears the active flag, so it has to run
  // before the lines below set all three again.
  if (_autoGauge->IsCounting()) StopAuto();
  SaveFullDuration(Bonuses::AUTO);
  _autoGauge->Restart();
  BonusesUtils::SetAuto(true);
  _autoTapping->Play();
  BonusesUtils::SetPlayerPrefsBonusActive(Bonuses::AUTO, true);
}

void BonusController::UseDroneExec() {
  HideOffers();
  SaveFullDuration(Bonuses::DRONE);
  _droneGauge->Restart();
  // The gauge must count and the multiplier must be set before Launch: Pour ends at once without
  // time left, and it reads the extraction just once.
  ApplyMultiplier(Bonuses::DRONE);
  _drone->Launch(_droneGauge);
  BonusesUtils::SetPlayerPrefsBonusActive(Bonuses::DRONE, true);
}

void BonusController::UseMegapumpExec() {
  HideOffers();
  BonusesUtils::StartMultiplier(Bonuses::X3, BonusesUtils::GetBonusDuration(Bonuses::MEGAPUMP));
  _cannonGauge->Restart();
  // MEGAPUMP has no factor in GetCurrentMultiplierInt and would count as 1, so X3 is set for it.
  ApplyMultiplier(Bonuses::X3);
  _cannon->Launch(_cannonGauge);
  BonusesUtils::SetPlayerPrefsBonusActive(Bonuses::MEGAPUMP, true);
}

void BonusController::UseMoney() {
  HideOffers();
  const std::int64_t amount = MoneyBonus::Amount();
  const auto pay = [amount] {
    Context::Wallet().AppendCounterValue(CounterType::MONEY, static_cast<double>(amount), 0, "bonus_money");
  };
  Context::AnimationSource().AnimateObject(
      {.prize = PrizeType::Money, .target = Scenes::FindTagged("moneyTarget"), .amount = amount, .reward = pay});
}

void BonusController::StopX2() {
  // Leaves 0 in the save, without which UpdateState would find time left and resume the count.
  _x2Gauge->Finish();
  UpdateState();
}

void BonusController::StopAuto() {
  _autoGauge->Finish();
  // This also switches the automatic mode and its active flag off and stops the hand.
  UpdateState();
}

void BonusController::StopDrone() {
  _droneGauge->Finish();
  _drone->Stop();
  BonusesUtils::SetPlayerPrefsBonusActive(Bonuses::DRONE, false);
  // The finished gauge no longer counts, so the factor falls back to 3, 2 or 1, depending on what
  // else is running.
  UpdateMultiplier();
}

void BonusController::StopMegapump() {
  _cannonGauge->Finish();
  _cannon->Stop();
  BonusesUtils::SetPlayerPrefsBonusActive(Bonuses::MEGAPUMP, false);
  UpdateMultiplier();
}

}  // namespace Korvane::Gushmore
