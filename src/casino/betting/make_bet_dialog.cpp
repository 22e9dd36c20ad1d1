/*
 * Lets the player choose a stake and passes it to the game element that asked for it. Setup has to
 * come before any redraw or closing, since both run the action stored there. Confirming routes the
 * stake by place, remembers it as the last bet and hides the dialog.
 */
#include "casino/betting/make_bet_dialog.h"

#include <algorithm>
#include <utility>

#include "casino/bugs/bugs_dialog.h"
#include "casino/roulette/roulette_button.h"
#include "casino/slots/slots_dialog.h"
#include "casino/wallet/casino_utils.h"
#include "core/text/text_utils.h"
#include "engine/text/text.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(MakeBetDialog);

void MakeBetDialog::Declare(Fields& fields) {
  SimpleCountChooseDialog::Declare(fields);
  fields("possiblePrize", _possiblePrize)("possiblePrizeLine", _possiblePrizeParent);
}

void MakeBetDialog::Setup(MakeBetDialogPlace place, const ObjectRef& parent, std::int64_t multiplier,
                          bool possiblePrizeEnabled, int buttonId, Action action, double availableBets) {
  _place = place;
  _parent = parent;
  _possiblePrizeMultipliar = multiplier;
  _buttonId = buttonId;
  _action = std::move(action);
  _availableBetsSilver = availableBets;
  _possiblePrizeParent->SetActive(possiblePrizeEnabled);
  // The limit and the redraw read the fields stored above, so this comes last. Without a cap, a
  // player with 50 tokens starts at 1 after a last bet of 0, and at 50 after one of 80.
  _currentBet = std::min(std::max(CasinoUtils::GetLastBet(), 1.0), Limit());
  UpdateView();
}

void MakeBetDialog::Hide() {
  SimpleCountChooseDialog::Hide();
  _action();
}

void MakeBetDialog::ToggleTokens() {
  const double lastBet = CasinoUtils::GetLastBet();
  // No last bet means the whole limit here, whereas the dialog opens at 1 in that case.
  _currentBet = lastBet == 0 ? Limit() : std::min(lastBet, Limit());
  UpdateView();
}

double MakeBetDialog::Limit() const {
  const double tokens = CasinoUtils::GetTokensAmount();
  // With 500 tokens, a cap of 200 allows 200 and a cap of 0 allows all 500.
  return _availableBetsSilver == 0 ? tokens : std::min(tokens, _availableBetsSilver);
}

void MakeBetDialog::Confirm() {
  // A stake of 0, or a parent that has gone in the meantime, means that nothing is handed over or
  // remembered, but the dialog closes all the same.
  if (_currentBet > 0 && _parent) {
    MakeBet();
    CasinoUtils::SetLastBet(_currentBet);
  }
  Hide();
}

void MakeBetDialog::MakeBet() const {
  switch (_place) {
    case MakeBetDialogPlace::Slots:
      return _parent->Get<SlotsDialog>()->MakeBet(_currentBet);
    case MakeBetDialogPlace::Bugs:
      // The race also needs to know which beetle was backed and what it would pay, so a stake of
      // 20 at a multiplier of 4 goes over with a prize of 80.
      return _parent->Get<BugsDialog>()->MakeBet(_currentBet, _buttonId, GetPrize());
    case MakeBetDialogPlace::Roulete:
      return _parent->Get<RouletteButton>()->MakeBet(_currentBet);
  }
}

void MakeBetDialog::UpdateView() {
  SimpleCountChooseDialog::UpdateView();
  _action();
  _possiblePrize->SetText(TextUtils::FormatShort(GetPrize()));
}

void OilDialogsContainer::ShowMakeBetDialog(const ObjectRef& parent, MakeBetDialogPlace type,
                                            std::int64_t possiblePrize, bool possibleEnabled, int buttonId,
                                            Action action, double availableBetsSilver) {
  Open<MakeBetDialog>("dialogs/Casino/make_bet_dialog", [&](MakeBetDialog& dialog) {
    dialog.Setup(type, parent, possiblePrize, possibleEnabled, buttonId, std::move(action), availableBetsSilver);
  });
}

}  // namespace Korvane::Gushmore
