/*
 * Counts steps towards a combo, pays when the count wraps to zero, and lets the bar run back once
 * steps stop coming. `AddProgress` takes a step and notes its time; `Update` compares that time
 * with the clock and starts the run back. Steps are saved only in auto mode, and `Start` restores
 * them only then.
 */
#include "extraction/combo/combo_progress_bar.h"

#include <algorithm>

#include "core/adverts/ads_helper.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/scheduling/delayed_callback.h"
#include "core/text/text_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/preferences.h"
#include "engine/scene/scenes.h"
#include "extraction/drops/passing_effect.h"
#include "extraction/hand/machine_extraction_controller.h"
#include "extraction/machines/machine_utils.h"
#include "progression/bonuses/bonuses_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kStepsPreference = "COMBO_PROGRESS";
constexpr const char* kPercentPreference = "COMBO_PERCENT";
constexpr double kDropsPerReward = 100;
constexpr Ticks kRestBeforeRunBack = 6 * kTicksPerSecond;
constexpr float kRunBackSeconds = 3;
constexpr float kSecondRubyDelay = 0.5F;
constexpr float kEffectSeconds = 2;

}  // namespace

GUSHMORE_COMPONENT(ComboProgressBar);

void ComboProgressBar::Declare(Fields& fields) {
  fields("progressBar", _progressBar)("reward", _reward)("comboEffect", _comboEffect);
}

void ComboProgressBar::Start() {
  // `AddProgress` can come before `Start`, and its progress must then be neither overwritten nor
  // hidden.
  if (_isActive) return;
  // Clamped to the range the modulo in `AddProgress` produces, whatever was stored.
  SetSteps(BonusesUtils::IsAuto() ? std::clamp(Preferences::GetInt(kStepsPreference), 0, kMaxProgress - 1) : 0);
  SetActive(false);
}

void ComboProgressBar::OnEnable() {
  RecalculateBonus();
  Messenger::AddListener(MessengerKeys::MACHINE_UPGRADE_COUNT_CHANGED, this, &ComboProgressBar::RecalculateBonus);
  Self().SetAsFirstSibling();
}

void ComboProgressBar::OnDisable() { Messenger::RemoveListeners(this); }

void ComboProgressBar::RecalculateBonus() {
  // The constant is a double, so the division keeps its fraction: an extraction of 3 with a
  // multiplier of 8 gives 3 * 100 / 8 = 37.5.
  _bonus = MachineUtils::GetMachineExtraction() * kDropsPerReward / BonusesUtils::GetCurrentMultiplierInt();
  _reward->SetText(TextUtils::FormatShort(_bonus));
}

void ComboProgressBar::SetSteps(int steps) {
  _currentProgress = steps;
  _progressBar->SetProgress(Percent());
}

void ComboProgressBar::AddProgress() {
  _isActive = true;
  SetActive(true);
  // A run back still alive would overwrite the new step and switch the bar off at its end. The
  // count goes on from the value the run back had reached.
  _runBack.Kill();
  // The step after `kMaxProgress - 1` wraps to 0, and that zero is the sign of a full combo.
  SetSteps((_currentProgress + 1) % kMaxProgress);
  if (_currentProgress == 0) CompleteCombo();
  if (BonusesUtils::IsAuto()) {
    Preferences::SetInt(kStepsPreference, _currentProgress);
    Preferences::SetFloat(kPercentPreference, Percent());
  }
  _lastStepTime = Clock::UtcTicks();
}

void ComboProgressBar::CompleteCombo() {
  Context::AdsHelper().ShowInterstitialIfNeed();
  const auto controller = Scenes::Find<MachineExtractionController>();
  controller->DropDiamond();
  if (Context::AdsHelper().isAdsOff()) {
    // With ads off a second diamond follows half a second after the first.
    Context::DelayedCallback().Invoke(kSecondRubyDelay, {controller, &MachineExtractionController::DropDiamond});
  }
  Context::Wallet().AppendCounterValue(CounterType::OIL, _bonus);
  Messenger::Broadcast(MessengerKeys::COMBO);
  ShowPassingEffect(_comboEffect, EffectPosition, kEffectSeconds, this);
}

void ComboProgressBar::Update() {
  // Waits while the bar is idle, while a run back is under way, or until six seconds have passed
  // since the last step.
  if (!_isActive || _runBack.IsAlive() || Clock::UtcTicks() - _lastStepTime < kRestBeforeRunBack) return;
  // The tween passes fractions, while steps are whole numbers, so each value is rounded first.
  const auto show = [this](float steps) { SetSteps(Saturate<int>(RoundToEven(steps))); };
  _runBack =
      Tween::Value(static_cast<float>(_currentProgress), 0, kRunBackSeconds, {this, show}).OnComplete(this, [this] {
        _isActive = false;
        if (_switchable) SetActive(false);
      });
}

}  // namespace Korvane::Gushmore
