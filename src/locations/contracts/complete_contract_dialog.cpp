/*
 * Reads the rate and the remaining time of the contract once, when it opens, and runs a timer and
 * a sand clock from them, so the contract must be signed before the dialog starts.
 */
#include <string>

#include "core/audio/play_sound.h"
#include "engine/base/clock.h"
#include "engine/base/numbers.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "locations/contracts/contract_utils.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/effects/sand_clock_controller.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

/// Confirms a new contract with its rate and the time that it lasts.
class CompleteContractDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override {
    fields("timer", _timer)("course", _course)("okButton", _okButton)("sandClock", _sandClock);
  }

 private:
  void Start() override {
    Dialog::Start();
    PlaySound("contract", 0.3F);
    _course->SetText(std::to_string(ContractUtils::GetContractCourse()));
    // The time left is in seconds and the timer works in ticks; the product stops at the limit
    // instead of overflowing.
    _duration = SaturatingMultiply(ContractUtils::GetTimeLeft(), kTicksPerSecond);
    if (_duration > 0) _timer->StartCountdown(Clock::UtcTicks(), _duration);
    _okButton->OnClick.Add(this, &CompleteContractDialog::Hide);
  }

  void Update() override {
    // The share of time gone: with 45 of 60 seconds left it is 0.25.
    _sandClock->SetPercent(1 - InverseLerp(0, static_cast<float>(_duration), static_cast<float>(_timer->TimeLeft())));
  }

  Ref<CountdownTimer> _timer;
  Ref<Text> _course;
  Ref<Button> _okButton;
  Ref<SandClockController> _sandClock;
  Ticks _duration = 0;
};

GUSHMORE_COMPONENT(CompleteContractDialog);

// Defined here because the dialog's class is declared in this .cpp.
Ref<CompleteContractDialog> OilDialogsContainer::ShowCompleteContractDialog() {
  return Open<CompleteContractDialog>("dialogs/Bank/contract_complete_dialog");
}

}  // namespace Korvane::Gushmore
