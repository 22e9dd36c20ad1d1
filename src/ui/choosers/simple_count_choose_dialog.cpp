/*
 * Raises and lowers an amount by the power of ten of its leading digit. Derived dialogs supply the
 * limit and the action of the yes button, while this base keeps Minus from going below 0 and Plus
 * from passing the limit. Each change ends in UpdateView.
 */
#include "ui/choosers/simple_count_choose_dialog.h"

#include <algorithm>
#include <cmath>

#include "core/text/text_utils.h"
#include "engine/base/numbers.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

double SimpleCountChooseDialog::Step() const {
  // Rounding comes first, so 9.6 counts as 10 and steps by 10.
  const double whole = RoundToEven(_currentBet);
  double step = 1;
  while (whole / step >= 10) step *= 10;
  return step;
}

void SimpleCountChooseDialog::Declare(Fields& fields) {
  fields("plusButton", _plusButton)("minusButton", _minusButton)("yesButton", _yesButton)("noButton", _noButton);
  fields("chosenAmount", _chosenAmount);
}

void SimpleCountChooseDialog::Start() {
  Dialog::Start();
  if (_plusButton) _plusButton->OnClick.Add(this, &SimpleCountChooseDialog::Plus);
  if (_minusButton) _minusButton->OnClick.Add(this, &SimpleCountChooseDialog::Minus);
  if (_yesButton) _yesButton->OnClick.Add(this, &SimpleCountChooseDialog::Confirm);
  if (_noButton) _noButton->OnClick.Add(this, &SimpleCountChooseDialog::Hide);
}

void SimpleCountChooseDialog::Minus() {
  _currentBet = std::max(0.0, _currentBet - Step());
  UpdateView();
}

void SimpleCountChooseDialog::Plus() {
  const double limit = Limit();
  if (const double step = Step(); _currentBet + step <= limit) {
    _currentBet += step;
  } else {
    // Each smaller power is tried once: 1,500 with a limit of 1,750 cannot take 1,000, but takes
    // 100, 10 and 1 and becomes 1,611.
    for (double smaller = step / 10; smaller >= 1; smaller /= 10) {
      if (_currentBet + smaller <= limit) _currentBet += smaller;
    }
  }
  UpdateView();
}

void SimpleCountChooseDialog::ToggleTokens() {
  _currentBet = 0;
  UpdateView();
}

void SimpleCountChooseDialog::ChooseMost() {
  // A limit below 1 proposes 0, even if it is negative.
  _currentBet = std::max(0.0, std::floor(Limit()));
  UpdateView();
}

void SimpleCountChooseDialog::UpdateView() { _chosenAmount->SetText(TextUtils::FormatShort(_currentBet)); }

}  // namespace Korvane::Gushmore
