/*
 * Lets a spot on the table take a stake and later work out what it won. A click opens the bet
 * dialog for this spot, limited to the tokens not yet staked. MakeBet records the stake and
 * registers it with the table, and the button stays locked until ClearBet.
 */
#include "casino/roulette/roulette_button.h"

#include "casino/betting/make_bet_dialog.h"
#include "casino/roulette/roulette_dialog.h"
#include "core/text/text_utils.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(RouletteButton);

void RouletteButton::Declare(Fields& fields) {
  fields("number", _number)("type", _type)("chip", _chip)("chipText", _chipText);
}

void RouletteButton::Start() {
  _dialog = Self().GetInParents<RouletteDialog>();
  Get<Button>()->OnClick.Add(this, &RouletteButton::OnButtonClicked);
}

void RouletteButton::OnButtonClicked() {
  if (_dialog->Running()) return;
  const double available = _dialog->GetAvailableTokens();
  if (available <= 0) return _dialog->ShowToast("casino_no_tokens_toast");
  Dialogs().ShowMakeBetDialog(this, MakeBetDialogPlace::Roulete, GetPrizeMultiplier(), true, _number, nullptr,
                              available);
}

void RouletteButton::MakeBet(double tokens) {
  _betCount = tokens;
  // The table may answer with a combined multiplier instead of the spot's own, so this is the
  // promised prize. GetWinnings does not read it.
  _prize = static_cast<double>(_dialog->AppendBetCount(this)) * tokens;
  _dialog->UpdatePrizeView();
  _chip->SetActive(true);
  _chipText->SetText(TextUtils::FormatShort(tokens));
  Get<Button>()->SetInteractable(false);
}

void RouletteButton::ClearBet() {
  _betCount = 0;
  _prize = 0;
  _chip->SetActive(false);
  Get<Button>()->SetInteractable(true);
}

std::int64_t RouletteButton::GetPrizeMultiplier() const {
  if (IsColour()) return 3;
  return _number == 0 ? 10 : 9;
}

double RouletteButton::GetWinnings(const BetPlace& result) const {
  // When the ball lands on a red 7, stakes of 10 on red and on red 7 both win, paying 30 and 90.
  const bool wins = _type == result.type && (IsColour() || _number == result.number);
  return wins ? _betCount * static_cast<double>(GetPrizeMultiplier()) : 0;
}

}  // namespace Korvane::Gushmore
