/*
 * Keeps the amount for dialogs that choose one with plus and minus, and redraws it after each
 * step. The setter stops at 0 but knows no upper limit; stepping up brings its own, the player's
 * tokens.
 */
#include "casino/betting/simple_count_choose_dialog.h"

#include <algorithm>
#include <cmath>

#include "casino/wallet/casino_utils.h"
#include "core/text/text_utils.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

void SimpleCountChooseDialog::Declare(Fields& fields) {
  fields("plus", _plusButton)("minus", _minusButton)("yes", _yesButton)("no", _noButton)("propose", _proposeButton);
  fields("amount", _chosedAmount)("red", _redColor)("green", _greenColor);
}

void SimpleCountChooseDialog::Setup() { SetAmount(std::floor(CasinoUtils::GetTokensAmount())); }

double SimpleCountChooseDialog::StepOf(double amount) {
  const double whole = RoundToEven(amount);
  // The amount is rounded first, so 9.6 already steps by 10. The finite check ends the loop for an
  // infinite amount.
  double step = 1;
  while (std::isfinite(step) && step * 10 <= whole) step *= 10;
  return step;
}

double SimpleCountChooseDialog::StepUp(double amount, double limit) {
  const double step = StepOf(amount);
  if (limit >= amount + step) return amount + step;
  // Each smaller power is tried once: from 100 with a limit of 175, 200 is too much, so 10 and
  // then 1 are added, which gives 111.
  for (double power = step / 10; power >= 1 && std::isfinite(power); power /= 10) {
    if (limit >= amount + power) amount += power;
  }
  return amount;
}

double SimpleCountChooseDialog::GetMaxBetAmount(double currency, double multiplier) {
  return std::floor(currency / multiplier);
}

void SimpleCountChooseDialog::Start() {
  Dialog::Start();
  _chosedAmount->SetColor(_redColor);
  // Any of these four buttons may be missing from a dialog.
  if (_minusButton) _minusButton->OnClick.Add(this, &SimpleCountChooseDialog::Minus);
  if (_plusButton) _plusButton->OnClick.Add(this, &SimpleCountChooseDialog::Plus);
  if (_noButton) _noButton->OnClick.Add(this, &Dialog::Hide);
  if (_proposeButton) _proposeButton->OnClick.Add(this, &SimpleCountChooseDialog::ToggleTokens);
}

void SimpleCountChooseDialog::Plus() { SetAmount(StepUp(_currentBet, CasinoUtils::GetTokensAmount())); }

// The step belongs to the amount being left, so 10 goes down to 0 and not to 9.
void SimpleCountChooseDialog::Minus() { SetAmount(_currentBet - StepOf(_currentBet)); }

void SimpleCountChooseDialog::SetAmount(double amount) {
  _currentBet = std::max(amount, 0.0);
  UpdateView();
}

void SimpleCountChooseDialog::UpdateView() { _chosedAmount->SetText(TextUtils::FormatShort(_currentBet)); }

}  // namespace Korvane::Gushmore
