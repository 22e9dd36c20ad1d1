#include "core/messaging/messenger.h"
#include "engine/animation/tween.h"
#include "engine/widgets/image.h"
#include "events/battle_pass/battle_pass_progress_handler.h"
#include "events/battle_pass/battle_pass_utils.h"
#include "events/holidays/holiday_utils.h"

namespace Korvane::Gushmore {

/// The sign on the pass's button. It pulses while a reward or a level waits.
class BattlePassUiButton final : public Component {
 public:
  void Declare(Fields& fields) override { fields("event", _event)("signIcon", _signIcon); }

  void TryGetAvailablePrizes() {
    const bool waiting = IsAnythingWaiting();
    if (waiting == _signed) return;
    _signed = waiting;
    Tween::KillAll(_signIcon);
    _signIcon->SetAlpha(0);
    if (waiting) Tween::Fade(_signIcon, 1, 1).Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo);
  }

 private:
  void Awake() override { _signIcon->SetAlpha(0); }

  void OnEnable() override {
    TryGetAvailablePrizes();
    HolidayUtils::HolidayValueChanged().Add(this, [this](HolidayType changed) {
      if (changed == _event) TryGetAvailablePrizes();
    });
    // A drop's progress is credited after its golden oil.
    Messenger::AddListener(BattlePassUtils::GetMessengerKeys(_event), this, &BattlePassUiButton::TryGetAvailablePrizes);
    // Claims change no golden oil, so the sign would stay on over an idle machine.
    Messenger::AddListener(MessengerKeys::DIALOG_CLOSED, this, &BattlePassUiButton::TryGetAvailablePrizes);
  }

  void OnDisable() override {
    HolidayUtils::HolidayValueChanged().RemoveAll(this);
    Messenger::RemoveListeners(this);
  }

  bool IsAnythingWaiting() const {
    const int level = BattlePassUtils::GetBattlePassLevel(_event);
    for (int row = 1; row <= level; ++row) {
      for (const auto track : EnumValues<BattlePassItemRewardType>()) {
        if (BattlePassUtils::CanClaimPrize(_event, row, track)) return true;
      }
    }
    return level < BattlePassUtils::kLevelCount && _progressHandler.CanAppendLevel(level);
  }

  HolidayType _event = HolidayType::BIG_OIL_EVENT;
  Ref<Image> _signIcon;
  BigOilEventBattlePassProgress _progressHandler;
  bool _signed = false;
};

GUSHMORE_COMPONENT(BattlePassUiButton);

}  // namespace Korvane::Gushmore
