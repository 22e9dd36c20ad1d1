/*
 * Runs one plant through three phases: idle, producing and ready. The phase is not stored but
 * worked out in CheckTimer from the saved start time, so it holds across scene loads. Paying
 * starts production, the end of the countdown brings CheckTimer back, and collecting sends out one
 * icon per tool and clears the start time. Each icon scatters, flies to the counter and grants its
 * tool on landing.
 */
#include "locations/mine/mine_factory_controller.h"

#include "core/boot/context.h"
#include "core/grants/purchase_utils.h"
#include "core/messaging/messenger.h"
#include "core/rewards/owed_rewards.h"
#include "core/wallet/counter_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "locations/mine/mine_utils.h"
#include "ui/effects/game_moving_object.h"
#include "ui/kit/price_button.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kScatterSeconds = 0.6F;
constexpr float kScatterRadius = 2.5F;
constexpr float kShrinkSeconds = 1;
constexpr float kLandedScale = 0.5F;
constexpr float kCurveRadius = 0.025F;

void GrantTool(MineGameToolType tool) {
  // The stock grows before the broadcast, so a listener that reads it sees the new amount.
  MineUtils::AppendAmount(tool, 1);
  Messenger::Broadcast(MessengerKeys::MINE_TOOL_CREATED,
                       Bundle().Set(MessengerKeys::CHANGED_ITEM, tool).Set(MessengerKeys::CHANGE_VALUE, 1));
}

// Second leg of the flight: the icon shrinks to half size as it speeds up towards the counter, and
// the tool is granted when it lands.
void FlyToCounter(const Ref<GameMovingObject>& icon, const Ref<Object>& counter, const Action& grant) {
  const Vec2 start = icon->GetObject()->Position();
  // The midpoint is shifted by a small random amount, so the icons of one batch do not share one
  // path. From (0, 0) to (10, 4) it lies within 0.025 of (5, 2).
  const Vec2 middle = Lerp(start, counter->Position(), 0.5F) + Random::InsideUnitCircle() * kCurveRadius;
  const auto land = [icon, grant] {
    icon->GetObject()->Destroy();
    grant();
  };
  Tween::Scale(icon, kLandedScale, kShrinkSeconds);
  icon->SetInterpolator(AccelerateInterpolator);
  icon->Move(start, middle, counter->Position(), {icon.Get(), land});
}

}  // namespace

GUSHMORE_COMPONENT(MineFactoryController);

void MineFactoryController::Declare(Fields& fields) {
  fields("toolType", _toolType)("minutes", _minutes)("toolsMadeCount", _toolsMadeCount);
  fields("valueText", _valueText)("valuePlate", _valuePlate)("timer", _timer)("timerPlate", _timerPlate);
  fields("makeButton", _makeButton)("getButton", _getButton);
  fields("prize", _prize)("prizeSprite", _prizeSprite)("targetTag", _targetTag);
}

void MineFactoryController::Start() {
  _valueText->SetText(Concat("x", _toolsMadeCount));
  _makeButton->SetPrice(PriceType::MONEY, MineUtils::GetProductionPrice(_toolType));
  _timer->OnCountdownFinish.Add(this, &MineFactoryController::CheckTimer);
  _makeButton->GetButton().OnClick.Add(this, &MineFactoryController::MadeTool);
  _getButton->OnClick.Add(this, &MineFactoryController::GetTool);
  Messenger::AddListener(MessengerKeys::MONEY_CHANGED, this, &MineFactoryController::ShowAffordable);
  ShowAffordable();
  // Runs after the listeners are in place and picks the right plates and buttons for a production
  // begun earlier.
  CheckTimer();
}

void MineFactoryController::CheckTimer() {
  const Ticks start = MineUtils::GetStartProductionTime(_toolType);
  const Ticks now = Clock::UtcTicks();
  // With 10 minutes to make a batch and a start 4 minutes ago, 6 minutes remain. A start of 0
  // means idle and gives a value far below zero, so only the test of start below tells idle from
  // ready.
  const Ticks remaining = SaturatingSubtract(SaturatingAdd(start, _minutes * kTicksPerMinute), now);
  const bool producing = remaining > 0;
  _timerPlate->SetActive(producing);
  _valuePlate->SetActive(!producing);
  _makeButton->SetActive(!producing && start == 0);
  _getButton->SetActive(!producing && start != 0);
  // Counts only what remains, from now, which ends at the same moment as the full time from the
  // start.
  if (producing) _timer->StartCountdown(now, remaining);
}

void MineFactoryController::ShowAffordable() {
  const double money = Context::Wallet().GetCounterValue(CounterType::MONEY);
  // Only changes how the button looks; MadeTool checks the money again when it is pressed.
  _makeButton->SetAffordable(money >= MineUtils::GetProductionPrice(_toolType));
}

void MineFactoryController::MadeTool() {
  const double price = MineUtils::GetProductionPrice(_toolType);
  // When money is short nothing is charged here, and StartProduction is passed on as the step to
  // continue with.
  if (!PurchaseUtils::CheckMoneyAndShowDialogIfNeed(price, {this, &MineFactoryController::StartProduction})) return;
  Context::Wallet().AppendCounterValue(CounterType::MONEY, -price, 0, Concat("MADE_", _toolType));
  StartProduction();
}

void MineFactoryController::StartProduction() {
  MineUtils::StartPlantProduction(_toolType);
  // Saving the start time does not redraw anything by itself, so the plant's phase is worked out
  // again here.
  CheckTimer();
}

void MineFactoryController::GetTool() {
  // Each call grants one tool, so a batch of 3 sends out 3 icons. The grants are handed to
  // OwedRewards before the production is cleared.
  for (int made = 0; made < _toolsMadeCount; ++made) MovePrize();
  MineUtils::ClearPlantProduction(_toolType);
  CheckTimer();
}

void MineFactoryController::MovePrize() {
  // The grant holds its own copy of the tool type, so it does not need this plant when it runs.
  const Action grant = OwedRewards::OweInExchange([tool = _toolType] { GrantTool(tool); });
  const Ref<Object> counter = Scenes::FindTagged(_targetTag);
  const Vec2 start = _getButton->GetObject()->Position();
  const auto icon = _prize.Instantiate<GameMovingObject>();
  icon->Get<SpriteRenderer>()->SetSprite(_prizeSprite);
  icon->GetObject()->SetPosition(start);
  // Starts from nothing and grows to full size while it scatters up to 2.5 units from the button.
  icon->GetObject()->SetScale(0);
  Tween::Scale(icon, 1, kScatterSeconds);
  Tween::Move(icon, start + Random::InsideUnitCircle() * kScatterRadius, kScatterSeconds)
      .Ease(Ease::OutExpo)
      .OnComplete(this, [icon, counter, grant] { FlyToCounter(icon, counter, grant); });
}

}  // namespace Korvane::Gushmore
