/*
 * Opens the bet dialog for one beetle on a click, provided that the player has tokens and the race
 * has no bet yet.
 */
#include "casino/bugs/bugs_bet_button.h"

#include "casino/betting/make_bet_dialog.h"
#include "casino/bugs/bugs_dialog.h"
#include "casino/wallet/casino_utils.h"
#include "engine/widgets/button.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

constexpr int kMultiplier = 4;

}  // namespace

GUSHMORE_COMPONENT(BugsBetButton);

void BugsBetButton::Start() { Get<Button>()->OnClick.Add(this, &BugsBetButton::OnButtonClicked); }

void BugsBetButton::OnButtonClicked() {
  const auto race = Self().GetInParents<BugsDialog>();
  if (CasinoUtils::GetTokensAmount() <= 0) return race->ShowToast("casino_no_tokens_toast");
  // With the multiplier of 4, a stake of 25 promises 100. While a bet stands, the click does
  // nothing.
  if (!race->BetMade()) Dialogs().ShowMakeBetDialog(race, MakeBetDialogPlace::Bugs, kMultiplier, true, _id);
}

}  // namespace Korvane::Gushmore
