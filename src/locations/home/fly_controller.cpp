/*
 * Flies a plane about the home screen until the player taps it and accepts or declines its reward.
 * Start picks the reward and starts an endless routine that moves the plane from one random point
 * to the next. A tap opens a dialog, and accepting leads through a video to MoveReward, which pays
 * once the reward has reached its counter; Leave then flies the plane out and destroys it. All
 * flights go through FlyTo, which drops the previous movement.
 */
#include "locations/home/fly_controller.h"

#include <algorithm>
#include <utility>

#include "core/adverts/ads_helper.h"
#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/analytics/analytics_utils.h"
#include "core/boot/context.h"
#include "core/boot/gushmore_context.h"
#include "core/extensions/game_extension_utils.h"
#include "core/rewards/owed_rewards.h"
#include "core/sessions/session_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/random.h"
#include "engine/base/statics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "locations/scene/common_location_controller.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(FlyController);

namespace {

constexpr int kFirstMoney = 500;
constexpr double kShareOfCheapestUpgrade = 0.75;
constexpr int kRubyChancesInTen = 6;
constexpr float kEdgeMargin = 0.5F;
constexpr float kRewardSeconds = 1;
constexpr float kExitSeconds = 1.3F;
/// Over the buttons of the HUD.
constexpr int kOrder = 50;
constexpr const char* kEventName = "ruby_fly";

/// Lasts for the run of the game.
struct FirstMoney {
  bool offered = false;
};

// The first session still counts as new, so the count has to reach 2.
bool CheckNotFirstSession() { return SessionUtils::GetSessionsCount() > 1; }

/// True once: for the first flight of a new player.
bool TakeFirstFlight() { return !CheckNotFirstSession() && !std::exchange(Statics::Get<FirstMoney>().offered, true); }

// Three quarters of the cheapest machine or location upgrade: a price of 1000 gives 750. The pass
// through float keeps only about seven significant digits of a large sum. When the result is 0 or
// less, the fixed first sum is paid instead.
int MoneyReward() {
  const double cheapest =
      std::min(MachineUpgradeUtils::GetMinUpgradePrice(), LocationUpgradeUtils::GetMinUpgradePrice());
  const int reward = Saturate<int>(static_cast<float>(Saturate(cheapest * kShareOfCheapestUpgrade)));
  return reward > 0 ? reward : kFirstMoney;
}

}  // namespace

void FlyController::Declare(Fields& fields) {
  fields("startPos", _startPos)("endPos", _endPos)("flyTime", _flyTime)("flyBounce", _flyBounce);
  fields("body", _body)("rubyBodySprite", _rubyBodySprite)("moneyBodySprite", _moneyBodySprite);
  fields("diamond", _diamond)("money", _money)("rubyReward", _rubyReward);
}

void FlyController::Start() {
  if (Scenes::ActiveIndex() == GushmoreContext::kBootScene) {
    Self().Destroy();
    return;
  }
  // Away from home the plane is only switched off, and no routine or listener has been started
  // yet.
  if (CurrentLocation() != LocationType::HOME) {
    SetActive(false);
    return;
  }
  if (!Context::Features().IsAvailable(GameExtensionType::EXTENSION_FLY)) {
    Self().Destroy();
    return;
  }
  // If a step of the setup throws, the plane is destroyed before the error goes on, so no
  // half-prepared plane stays in the scene.
  try {
    BaseSetup();
    StartRoutine(Fly());
    Dialogs().AddCountChangeListener({this, &FlyController::OnDialogsCountChanged});
    // Picks the layer at once, for a dialog that was already open when the plane arrived.
    OnDialogsCountChanged(Dialogs().HasActiveDialog() ? 1 : 0);
  } catch (...) {
    Self().Destroy();
    throw;
  }
}

void FlyController::BaseSetup() {
  Self().SetPosition(_startPos);
  const int roll = Random::Range(1, 11);
  // The first flight skips the roll's result and brings money, as _isRubyTime keeps its default.
  // Otherwise a roll of 1 to 6 means rubies and a higher one money.
  if (TakeFirstFlight()) {
    _amount = kFirstMoney;
  } else {
    _isRubyTime = roll <= kRubyChancesInTen;
    _amount = _isRubyTime ? _rubyReward : MoneyReward();
  }
  _body->SetSprite(_isRubyTime ? _rubyBodySprite : _moneyBodySprite);
}

Routine FlyController::Fly() {
  while (true) {
    FlyTo(GetRandomPoint(), _flyTime).Ease(_flyBounce);
    // Waits exactly as long as the flight takes, so the next one begins where this one ends.
    co_await Seconds(_flyTime);
  }
}

// Picks a point near the left or right edge at a random height. Unless the roll is 0, the plane
// changes sides: from x = 3 it heads for -limit.x. On a 0 it stays on its side and only the height
// changes. The left and lower limits mirror the right and upper ones, which relies on a view
// centred on the world's origin.
Vec2 FlyController::GetRandomPoint() const {
  const Vec2 limit = Screen::WorldRect().max - Vec2{kEdgeMargin, kEdgeMargin};
  const float x = Self().Position().x;
  const bool crosses = Random::Range(0, 5) != 0;
  const bool toLeft = crosses ? x > 0 : x < 0;
  return {toLeft ? -limit.x : limit.x, Random::Range(-limit.y, limit.y)};
}

Tween FlyController::FlyTo(Vec2 point, float seconds) {
  Tween::KillAll(GetObject());
  // The plane is drawn heading left.
  Self().SetScale({point.x > 0 ? -1.0F : 1.0F, 1});
  return Tween::Move(this, point, seconds);
}

// Under an open dialog the plane drops to the default layer; without one it flies over the HUD.
void FlyController::OnDialogsCountChanged(int count) {
  Self().SetSorting(Sorting{count > 0 ? SortingLayer::Default : SortingLayer::UI, kOrder});
}

void FlyController::OnPointerDown(const PointerEvent&) {
  using Style = BeautifulThreeButtonDialogStyle;
  Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_fly_click,
                                 {{AmplitudeParameter::item_type, _isRubyTime ? "RUBIES" : "MONEY"}});
  const Action watch(this, [this] { Context::AdsHelper().PlayVideo({this, &FlyController::MoveReward}, "home_fly"); });
  Dialogs().ShowBeautifulTwoButtonsDialog(
      _isRubyTime ? Style::RUBIES : Style::MONEY, Sprite(), "bank_money_for_video_dialog_title",
      _isRubyTime ? "video_fly_confirm_dialog_message_rubies" : "video_fly_confirm_dialog_message_money", _amount,
      watch, {this, &FlyController::Decline});
}

void FlyController::Decline() {
  AnalyticsUtils::SendNestedEvent(kEventName, {"action", "push_no"});
  SetActive(false);
}

void FlyController::MoveReward() {
  // The currency and the amount are copied, so the payment itself needs nothing from the plane. It
  // also records the session of the flight, which HomeLocation compares before it waits for
  // another one.
  const Action pay =
      OwedRewards::Owe([currency = _isRubyTime ? CounterType::RUBIES : CounterType::MONEY, amount = _amount] {
        Context::Wallet().AppendCounterValue(currency, amount, 0, "fly");
        SessionUtils::SetFlyLastSession();
      });
  AnalyticsUtils::SendNestedEvent(kEventName, {"action", "push_yes"});
  // No second tap may open the offer again while the reward is on its way.
  Self().SetTouchable(false);

  const Ref<Object> reward = _isRubyTime ? _diamond : _money;
  const Ref<Object> counter = Scenes::FindTagged(_isRubyTime ? "RubiesTarget" : "MoneyTarget");
  reward->SetActive(true);
  Tween::Sequence(reward)
      .Append(Tween::Scale(reward, 1.3F, kRewardSeconds / 2))
      .Append(Tween::Scale(reward, 0.3F, kRewardSeconds / 2));
  // Without a counter in the scene the reward moves to its own position, so the tween still
  // completes after a second and the payment is made.
  Tween::Move(reward, (counter ? counter : reward)->Position(), kRewardSeconds).OnComplete(this, [this, pay, reward] {
    pay();
    reward->SetActive(false);
    Leave();
  });
}

void FlyController::Leave() {
  Dialogs().RemoveCountChangeListener(this);
  // The routine has to stop before the exit flight. Its next FlyTo would kill the exit tween, and
  // with it the callback that destroys the plane.
  StopAllRoutines();
  FlyTo(_endPos, kExitSeconds).OnComplete(this, [this] { Self().Destroy(); });
}

}  // namespace Korvane::Gushmore
