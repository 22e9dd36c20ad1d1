/*
 * Runs a timer and a fill side by side for one bonus. Restart and Resume both start them through
 * Count; Interrupt stops them, and Finish zeroes the saved time as well. During a count the saved
 * time lags behind until SaveTimeLeft is called.
 */
#include "progression/bonus_views/bonus_gauge.h"

#include "progression/bonuses/bonuses_utils.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(BonusGauge);

void BonusGauge::Declare(Fields& fields) {
  fields("bonus", _bonus)("timer", _timer)("progress", _progress)("drains", _drains);
  fields("running", _running)("idle", _idle);
}

void BonusGauge::Restart() { Count(BonusesUtils::GetBonusDuration(_bonus)); }

bool BonusGauge::Resume() {
  if (const std::int64_t saved = BonusesUtils::GetTimeLeft(_bonus); saved > 0 && !IsCounting()) Count(saved);
  return IsCounting();
}

void BonusGauge::Interrupt() {
  _timer->StopCountdown();
  _fill.Kill();
  ShowCounting(false);
}

void BonusGauge::Finish() {
  Interrupt();
  BonusesUtils::SetTimeLeft(_bonus, 0);
}

void BonusGauge::SaveTimeLeft() const {
  // A stopped gauge must not write, or it would replace a saved time that waits for Resume.
  if (IsCounting()) BonusesUtils::SetTimeLeft(_bonus, _timer->TimeLeft());
}

void BonusGauge::Count(std::int64_t seconds) {
  ShowCounting(true);
  _timer->StartCountdown(static_cast<double>(seconds));

  const auto length = static_cast<float>(seconds);
  // With 30 of 120 seconds left this is 0.25: a draining fill runs from 0.25 to 0, the other kind
  // from 0.75 to 1, both in 30 seconds.
  const float left = length / static_cast<float>(BonusesUtils::GetBonusDuration(_bonus));
  const float from = _drains ? left : 1 - left;
  _progress->SetFillAmount(from);
  _fill.Kill();
  _fill = Tween::Value(from, _drains ? 0 : 1, length, {_progress, &Image::SetFillAmount}).Ease(Ease::Linear);
}

void BonusGauge::ShowCounting(bool counting) {
  _running->SetActive(counting);
  if (_idle) _idle->SetActive(!counting);
}

}  // namespace Korvane::Gushmore
