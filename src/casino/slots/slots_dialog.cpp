/*
 * Runs the slot machine from one pair of buttons: a press without a stake asks for a bet, and a
 * press with one takes the tokens and starts a coroutine. That coroutine advances a SlotsSpin
 * every frame and mirrors it onto the reels, then turns the resting symbols into a win or a loss.
 * _betCount links the steps: above zero, a bet is waiting or being spun. The dialog unlocks while
 * the ending still plays.
 */
#include "casino/slots/slots_dialog.h"

#include <set>
#include <utility>

#include "casino/betting/make_bet_dialog.h"
#include "casino/slots/slots_reel.h"
#include "casino/slots/slots_spin.h"
#include "casino/wallet/casino_analytics.h"
#include "casino/wallet/casino_utils.h"
#include "core/audio/play_sound.h"
#include "core/rewards/owed_rewards.h"
#include "core/text/text_utils.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

constexpr CasinoEventType kGame = CasinoEventType::open_auto;

// With three reels, one distinct symbol means three alike and two mean a pair, so the oil message
// appears only when all three differ.
void LogResults(const SlotsUtils::Results& results) {
  const std::set<SlotsPrizeType> symbols(results.begin(), results.end());
  if (symbols.size() == 1) {
    Log::Info("[SlotsDialog]: all common");
  } else if (symbols.size() == 2) {
    Log::Info("[SlotsDialog]: two common");
  } else if (symbols.contains(SlotsPrizeType::Oil)) {
    Log::Info("[SlotsDialog]: at least one oil");
  }
}

}  // namespace

GUSHMORE_COMPONENT(SlotsDialog);

void SlotsDialog::Declare(Fields& fields) {
  CasinoDialog::Declare(fields);
  fields("setup", _setup)("reels", _reels)("bet", _betText)("betToken", _silverBetToken)("lever", _lever);
  fields("lowerStart", _downStartButton)("startCaption", _startCaption);
}

void SlotsDialog::Start() {
  CasinoDialog::Start();
  StartButton()->OnClick.Add(this, &SlotsDialog::StartDialog);
  _downStartButton->OnClick.Add(this, &SlotsDialog::StartDialog);
  for (const auto& reel : _reels) reel->RandomizePosition();
  UpdateStartCaption();
  ReportCasinoEvent({"action", kGame});
}

void SlotsDialog::OnDisable() {
  CasinoDialog::OnDisable();
  // Pays a win whose animation was cut off before its callback. This also runs after a normal
  // payment or with no win at all, so it relies on a spent or empty action doing nothing.
  _payPrize();
}

void SlotsDialog::StartDialog() {
  if (_betCount > 0) return StartSlots();
  // The last win must be in the wallet, and off the machine, before the next bet is chosen.
  _ending.Complete();
  if (CasinoUtils::GetTokensAmount() <= 0) return ShowToast("casino_no_tokens_toast");
  Dialogs().ShowMakeBetDialog(this, MakeBetDialogPlace::Slots, 0, false, -1);
}

void SlotsDialog::MakeBet(double count) {
  // The last spin's word stands in the machine's window, where the new bet goes.
  StopToast();
  // Only notes the stake; the wallet is not touched until StartSlots.
  _betCount = count;
  _betText->SetText(TextUtils::FormatShort(count));
  _silverBetToken->SetActive(true);
  UpdateStartCaption();
}

void SlotsDialog::StartSlots() {
  SetLocked(true);
  StopToast();
  _lever->Play("pull");
  StartRoutine(Spin());
  // Spin clears _betCount only after at least one frame, so the whole stake is still here to be
  // taken.
  CasinoUtils::AppendTokensAmount(-_betCount);
  ReportCasinoEvent({kGame, "action", CasinoEventType::press_start});
}

Routine SlotsDialog::Spin() {
  using enum SlotsSpin::Reel::State;
  SlotsSpin spin(*_setup);
  while (!spin.IsOver()) {
    co_await NextFrame();
    // The copy reveals the single frame in which a reel stops; without it the slide and click
    // would repeat while the other reels turn.
    const SlotsSpin before = spin;
    spin.Advance(Time::Delta());
    for (int index = 0; index < SlotsUtils::kReels; ++index) {
      const SlotsSpin::Reel& reel = spin.GetReel(index);
      if (reel.state == Turning) {
        _reels.at(index)->Show(reel.position);
      } else if (reel.state != before.GetReel(index).state) {
        _reels.at(index)->SlideTo(reel.NearestPrize());
        PlaySound("click");
      }
    }
  }
  CalculateResults(spin.Results());
}

void SlotsDialog::CalculateResults(const SlotsUtils::Results& results) {
  LogResults(results);
  // Clearing the stake makes the next press ask for a new bet. Since the stake was taken at the
  // start, 20 tokens at a multiplier of 2 return 40, a net gain of 20.
  const double prize = std::exchange(_betCount, 0) * SlotsUtils::GetMultiplier(results);
  if (prize > 0) {
    _ending = ShowWin(prize);
  } else {
    _ending = LosePrize(_silverBetToken);
    Lose(kGame, true);
    _betText->SetText({});
  }
  ReportPlayed(prize > 0);
  SetLocked(false);
  UpdateStartCaption();
}

Tween SlotsDialog::ShowWin(double prize) {
  // The win is owed before the animation begins; the callback pays it 0.7 seconds in, when the
  // text is largest.
  _payPrize = OwedRewards::Owe([prize] { CreditWin(prize, kGame); });
  _betText->SetText(ToText(prize));
  const auto pay = [this, prize] {
    AnnounceWin(prize, true);
    _payPrize();
  };
  return Tween::Sequence(this)
      .Append(Tween::Scale(_betText, 1.8F, 0.7F))
      .AppendCallback({this, pay})
      .Append(Tween::Scale(_betText, 1, 0.5F))
      .OnComplete(this, [this] {
        _betText->SetText({});
        MovePrize(_silverBetToken);
      });
}

void SlotsDialog::SetLocked(bool locked) {
  StartButton()->SetInteractable(!locked);
  _downStartButton->SetActive(!locked);
  SetClosable(!locked);
}

void SlotsDialog::UpdateStartCaption() const { _startCaption->SetTerm(_betCount > 0 ? "casino_spin" : "casino_bet"); }

void OilDialogsContainer::ShowSlotsDialog() { Open<SlotsDialog>("dialogs/Casino/slots_dialog"); }

}  // namespace Korvane::Gushmore
