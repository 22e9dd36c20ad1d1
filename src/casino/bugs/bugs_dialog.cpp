/*
 * Runs a beetle race for a stake. The bet comes in from outside, the start button takes the tokens
 * and sends the beetles off with a running time each, and the first to finish settles the bet. The
 * dialog cannot be closed between the start and that moment, and the start button returns only
 * when the last beetle is in and a rest has passed.
 */
#include "casino/bugs/bugs_dialog.h"

#include "casino/bugs/bug_runner.h"
#include "casino/wallet/casino_analytics.h"
#include "casino/wallet/casino_utils.h"
#include "core/boot/context.h"
#include "core/scheduling/delayed_callback.h"
#include "engine/base/random.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

constexpr CasinoEventType kGame = CasinoEventType::open_beetle_run;
/// From this roll of 0 to 99 upwards, the player's beetle is no slower than the average.
constexpr int kLuckyRoll = 61;
constexpr float kRestSeconds = 2.5F;

}  // namespace

GUSHMORE_COMPONENT(BugsDialog);

void BugsDialog::Declare(Fields& fields) {
  CasinoDialog::Declare(fields);
  fields("bet", _currentBetText)("prize", _possiblePrizeText)("betToken", _silverBetToken)("betPlaces", _betPlaces);
  fields("bugs", _bugs)("pace", _bugsSpeedChanges)("averageTime", _averageTime);
}

void BugsDialog::Start() {
  CasinoDialog::Start();
  StartButton()->OnClick.Add(this, &BugsDialog::StartBugs);
  UpdateView();
  ReportCasinoEvent({kGame});
}

void BugsDialog::MakeBet(double bet, int id, double possiblePrize) {
  _betMade = true;
  _betCount = bet;
  _possiblePrize = possiblePrize;
  _betId = id;
  _silverBetToken->SetActive(true);
  _silverBetToken->SetPosition(_betPlaces.at(id)->Position());
  StopToast();
  UpdateView();
}

void BugsDialog::StartBugs() {
  if (_betCount == 0) {
    return ShowToast(CasinoUtils::GetTokensAmount() > 0 ? "casino_bet_dialog_title" : "casino_no_tokens_toast");
  }
  // The stake is taken here and not when the bet is placed, so a bet that is never run costs
  // nothing.
  CasinoUtils::AppendTokensAmount(-_betCount);
  StartButton()->SetActive(false);
  SetClosable(false);
  _completedBugs = 0;
  for (int id = 0; id < std::ssize(_bugs); ++id) {
    const float seconds = DrawRunningTime(id);
    _bugs.at(id)->Run(seconds, Random::Pick(_bugsSpeedChanges).curve, {this, [this, id] { CompleteBug(id); }});
  }
  ReportCasinoEvent({kGame, "action", CasinoEventType::press_start});
}

float BugsDialog::DrawRunningTime(int id) const {
  // Only the player's beetle can be lucky, on 39 rolls of 100. With an average of 10 seconds it
  // then takes 8 to 10, and otherwise 8 to 12 like the rest.
  const bool lucky = id == _betId && Random::Range(0, 100) >= kLuckyRoll;
  return _averageTime * Random::Range(0.8F, lucky ? 1.0F : 1.2F);
}

void BugsDialog::CompleteBug(int id) {
  // Beetles report in the order they finish, so the first call names the winner and the later ones
  // only count.
  if (++_completedBugs == 1) Decide(id == _betId);
  if (_completedBugs == std::ssize(_bugs)) {
    Context::DelayedCallback().Invoke(kRestSeconds, {this, [this] { StartButton()->SetActive(true); }});
  }
}

void BugsDialog::Decide(bool won) {
  // The bet's mark outlasts its amounts: it is cleared by the action given to the token's move,
  // and until then the bet buttons open no dialog.
  const Action clearBet(this, [this] { _betMade = false; });
  if (won) {
    Win(_possiblePrize, kGame, true);
    MovePrize(_silverBetToken, clearBet);
  } else {
    Lose(kGame, true);
    LosePrize(_silverBetToken, clearBet);
  }
  ReportPlayed(won);
  // These are cleared only after the win has used the prize. A stake of 0 also makes the start
  // button ask for a new bet.
  _betCount = 0;
  _possiblePrize = 0;
  SetClosable(true);
  UpdateView();
}

void BugsDialog::UpdateView() const {
  _currentBetText->SetText(ToText(_betCount));
  _possiblePrizeText->SetText(ToText(_possiblePrize));
}

void OilDialogsContainer::ShowBugsDialog() { Open<BugsDialog>("dialogs/Casino/bugs_dialog"); }

}  // namespace Korvane::Gushmore
