/*
 * Pays the city's and the farm's income while the city is open, credits the time away, and keeps
 * the counters in step with the wallet. Start first settles the absence, then runs a routine that
 * pays for each interval; the return from a pause settles again. Wallet and upgrade messages lead
 * to UpdateNumbers, which reads its values afresh. Collecting moves the mined rubies at once, and
 * the flying icons are decoration.
 */
#include <algorithm>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/text/text_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/content/template.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "locations/city/city_balance.h"
#include "locations/city/city_income_utils.h"
#include "ui/counters/counter_text.h"
#include "ui/counters/double_counter_text.h"

namespace Korvane::Gushmore {

/// Runs the big city's income, shows its numbers and hands over the farm's rubies.
class CityController final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("detailsAmount", _detailsAmount)("detailsIncome", _detailsIncome);
    fields("rubiesAmountMined", _rubiesAmountMined)("rubiesIncome", _rubiesIncome);
    fields("rubiesCollectButton", _rubiesCollectButton)("moneyUpdateInterval", _moneyUpdateInterval);
    fields("rubiesItem", _rubiesItem)("iconLayer", _iconLayer)("panel", _panel);
  }

 private:
  // Set as the interval, this value keeps the payment routine from starting.
  static constexpr float kNoPeriodicIncome = -1;
  static constexpr float kPanelDelay = 0.5F;
  static constexpr float kPanelFadeSeconds = 0.35F;
  static constexpr double kMostIcons = 50;
  static constexpr float kIconSpread = 6;
  static constexpr double kHoursPerDay = 24;

  void Awake() override {
    _detailsAmount->SetCustomFormatter(TextUtils::FormatLong);
    _rubiesAmountMined->SetCustomFormatter(TextUtils::FormatLong);
    _detailsIncome->SetFormatString("+{0}");
    _rubiesIncome->SetFormatString("+{0}");
  }

  void OnEnable() override {
    using enum MessengerKeys;
    for (const auto key : {DETAILS_CHANGER, MINED_RUBIES_CHANGED, CITY_UPGRADED, FARM_UPGRADED}) {
      Messenger::AddListener(key, this, &CityController::UpdateNumbers);
    }
  }

  void OnDisable() override { Messenger::RemoveListeners(this); }

  void Start() override {
    // The strips must have loaded their levels by now, which they do in Awake: at level 0 the time
    // away earns nothing, and the rubies' mark moves to now all the same.
    CreditTimeAway();
    Tween::Fade(_panel, 0, kPanelFadeSeconds).Ease(Ease::Linear).Delay(kPanelDelay).OnComplete(this, [this] {
      _panel->SetActive(false);
    });
    if (_moneyUpdateInterval != kNoPeriodicIncome) StartRoutine(PayPeriodically());
    _rubiesCollectButton->OnClick.Add(this, &CityController::CollectRubies);
    UpdateNumbers();
  }

  void OnApplicationPause(bool paused) override {
    if (paused) {
      _passiveIncomeProcessed = false;
      // The details' absence is counted from the pause, the rubies' from their last payment,
      // because just the details' mark moves here.
      CityIncomeUtils::MarkDetailsPaid();
    } else if (IsEnabled()) {
      CreditTimeAway();
    }
  }

  Routine PayPeriodically() {
    do {
      // The wait comes first, since the payment is for an interval that has passed. It uses the
      // nominal length, not measured time.
      co_await Seconds(_moneyUpdateInterval);
      CityIncomeUtils::CreditPlayTime(_moneyUpdateInterval);
    } while (IsEnabled());
  }

  void CreditTimeAway() {
    if (_passiveIncomeProcessed) return;
    CityIncomeUtils::CreditRubiesForTimeAway();
    _passiveIncomeProcessed = !CityIncomeUtils::CreditDetailsForTimeAway();
  }

  void UpdateNumbers() {
    const double mined = CityIncomeUtils::GetMinedRubies();
    _detailsIncome->SetTargetValue(CityBalance::GetIncome(kHoursPerDay), false);
    // A fraction of a ruby can't be collected, so the button waits for a whole one.
    _rubiesCollectButton->SetActive(mined >= 1);
    _rubiesAmountMined->SetTargetValue(mined, true);
    _rubiesIncome->SetTargetValue(CityBalance::GetRubiesIncome(1), false);
    _detailsAmount->SetTargetValue(Context::Wallet().GetCounterValue(CounterType::DETAILS), true);
  }

  void CollectRubies() {
    // 120 rubies send 50 icons and 7 send 7; the amount collected is not capped.
    const int icons = static_cast<int>(std::min(CityIncomeUtils::CollectRubies(), kMostIcons));
    const Vec2 from = _rubiesCollectButton->GetObject()->Position();
    const Vec2 to = Scenes::FindTagged("RubiesTarget")->Position();
    for (int count = 0; count < icons; ++count) FlyRuby(from, to);
  }

  void FlyRuby(Vec2 from, Vec2 to) {
    const Ref<Object> icon = _rubiesItem.Instantiate(_iconLayer);
    icon->SetPosition(from);
    icon->SetScale(0);
    // The two sequences run side by side: this one swells and shrinks the icon for 1 second, the
    // other scatters and flies it for 1.2 to 1.4 seconds and then destroys it.
    Tween::Sequence(icon).Append(Tween::Scale(icon, 1.2F, 0.5F)).Append(Tween::Scale(icon, 0.5F, 0.5F));
    Tween::Sequence(icon)
        .AppendInterval(Random::Range(0.0F, 0.2F))
        .Append(Tween::Move(icon, from + Random::InsideUnitCircle() * kIconSpread, 0.5F).Ease(Ease::OutExpo))
        .Append(Tween::Move(icon, to, 0.7F).Ease(Ease::InSine))
        .OnComplete(this, [icon] { icon->Destroy(); });
  }

  Ref<CounterText> _detailsAmount;
  Ref<DoubleCounterText> _detailsIncome;
  Ref<DoubleCounterText> _rubiesAmountMined;
  Ref<DoubleCounterText> _rubiesIncome;
  Ref<Button> _rubiesCollectButton;
  float _moneyUpdateInterval = 1;
  Template _rubiesItem;
  Ref<Object> _iconLayer;
  /// Covers the scene while it opens.
  Ref<Object> _panel;

  bool _passiveIncomeProcessed = false;
};

GUSHMORE_COMPONENT(CityController);

}  // namespace Korvane::Gushmore
