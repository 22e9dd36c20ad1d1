/*
 * Keeps the table's bets from the first chip to the payout. Spots register through AppendBetCount,
 * and their stakes stay in the wallet until BeginRoulette takes them. EndRoulette then sums the
 * winnings, clears the spots and either pays or shows the loss. All of these steps read the same
 * list of bets, so it must not change while the wheel turns; `_running` makes the spots ignore
 * clicks for that time.
 */
#include "casino/roulette/roulette_dialog.h"

#include <algorithm>
#include <utility>

#include "casino/roulette/roulette_button.h"
#include "casino/wallet/casino_analytics.h"
#include "casino/wallet/casino_utils.h"
#include "core/boot/context.h"
#include "core/rewards/owed_rewards.h"
#include "core/scheduling/delayed_callback.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/flights/animation_source.h"

namespace Korvane::Gushmore {

namespace {

/// What a colour and a number of that colour pay together.
constexpr std::int64_t kCombinedMultiplier = 12;
constexpr float kFlightDelay = 0.25F;
constexpr float kFlightSeconds = 1.5F;

}  // namespace

GUSHMORE_COMPONENT(RouletteDialog);

void RouletteDialog::Declare(Fields& fields) {
  CasinoDialog::Declare(fields);
  fields("bet", _betText)("prize", _prizeText)("multiplier", _koefText)("winPicture", _winSprite);
}

void RouletteDialog::Start() {
  CasinoDialog::Start();
  UpdatePrizeView();
  ReportCasinoEvent({CasinoEventType::open_roulette});
}

std::int64_t RouletteDialog::AppendBetCount(const Ref<RouletteButton>& spot) {
  // Looks for the earliest bet of the same colour, and has to do so before the new spot is added,
  // or a first bet would find itself. With red already placed, a red number returns 12; on its own
  // it returns 9.
  const auto first = std::ranges::find(_currentBets, spot->Type(), &RouletteButton::Type);
  const bool combined = first != _currentBets.end() && (*first)->IsColour() != spot->IsColour();
  _currentBets.push_back(spot);
  StopToast();
  SetClosable(false);
  return combined ? kCombinedMultiplier : spot->GetPrizeMultiplier();
}

void RouletteDialog::UpdatePrizeView() const {
  // For an empty list this is the end iterator, so it may be dereferenced only when a bet is made.
  const auto highest = std::ranges::max_element(_currentBets, {}, &RouletteButton::Prize);
  const double bet = IsBetMade() ? (*highest)->BetCount() : 0;
  const double prize = IsBetMade() ? (*highest)->Prize() : 0;
  _betText->SetText(ToText(bet));
  _prizeText->SetText(ToText(prize));
  _koefText->SetActive(bet != 0);
  // Dividing gives back the multiplier: a prize of 240 for a stake of 20 shows x12. The check for
  // 0 also guards the division.
  if (bet != 0) _koefText->SetText(Concat("x", prize / bet));
}

double RouletteDialog::GetAvailableTokens() const {
  double tokens = CasinoUtils::GetTokensAmount();
  // Holds only before BeginRoulette, while the wallet still contains the stakes: 100 tokens with
  // bets of 30 and 20 leave 50. Afterwards the stakes would be subtracted twice.
  for (const auto& spot : _currentBets) tokens -= spot->BetCount();
  return tokens;
}

void RouletteDialog::BeginRoulette() {
  _running = true;
  for (const auto& spot : _currentBets) CasinoUtils::AppendTokensAmount(-spot->BetCount());
  StopToast();
  StartButton()->SetInteractable(false);
}

void RouletteDialog::EndRoulette(const BetPlace& result) {
  _running = false;
  double winnings = 0;
  // Empties the list while the loop walks the old one, so UpdatePrizeView below finds no bets and
  // shows zeros.
  for (const auto& spot : std::exchange(_currentBets, {})) {
    winnings += spot->GetWinnings(result);
    spot->ClearBet();
  }
  // Any payout counts as a win, even one below the total staked: 10 on red and 50 on blue return
  // 30 of 60 when red comes up.
  winnings > 0 ? PayOut(winnings) : Lose(CasinoEventType::open_roulette, true);
  ReportPlayed(winnings > 0);
  UpdatePrizeView();
  SetClosable(true);
  StartButton()->SetInteractable(true);
}

void RouletteDialog::PayOut(double winnings) const {
  // The winnings are owed at once but paid after 0.25 + 1.5 = 1.75 seconds, leaving time for the
  // tokens to fly first.
  const Action pay = OwedRewards::Owe([winnings] { CasinoUtils::AppendTokensAmount(winnings); });
  Context::DelayedCallback().Invoke(kFlightDelay + kFlightSeconds, pay);

  Dialogs().ShowBeautifulOneButtonDialog(BeautifulThreeButtonDialogStyle::CASINO_ROULETTE_WIN, _winSprite,
                                         "casino_win_text", {"casino_toast_win", {winnings}}, Saturate(winnings),
                                         nullptr, false, true);
  // Captures the counter and the sum instead of `this`, so the delayed call does not reach back
  // into the dialog.
  const auto flyTokens = [counter = _silverTokens, winnings] {
    Context::AnimationSource().AnimateObject({.path = AnimationType::CircleWithRotation,
                                              .prize = PrizeType::SilverTokens,
                                              .target = counter,
                                              .time = 0.3F,
                                              .amount = Saturate(winnings),
                                              .scale = 1.8F,
                                              .withFade = true});
  };
  Context::DelayedCallback().Invoke(kFlightDelay, Action::Unowned(flyTokens));
}

void OilDialogsContainer::ShowRouleteDialog() { Open<RouletteDialog>("dialogs/Casino/roulette_dialog"); }

}  // namespace Korvane::Gushmore
