/*
 * Presents one ruby place and leads the player through its cycle: pay, wait, collect. UpdateState
 * is the centre: it derives the state from the save and the clock and sets every part of the
 * display from it, so each action changes the save first and calls it afterwards. Taps open a
 * dialog, and the dialog's confirmation calls PayForStart or Collect. The countdown only drives
 * the display; whether a run is over is decided by DiamondExtractionUtils.
 */
#include "extraction/ruby_places/diamond_extraction_view.h"

#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/grants/purchase_utils.h"
#include "core/messaging/messenger.h"
#include "core/text/text_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "extraction/ruby_places/diamond_extraction_places_container.h"
#include "extraction/ruby_places/diamond_extraction_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {
namespace {

using State = DiamondExtractionPlaceState;

constexpr char kWorkClip[] = "_LoopedWork";
constexpr char kFinishClip[] = "_Finish";
constexpr char kTitle[] = "jungle_extraction_title";

}  // namespace

GUSHMORE_COMPONENT(DiamondExtractionView);

void DiamondExtractionView::Declare(Fields& fields) {
  fields("place", _place)("timer", _timer)("timerView", _timerView)("fullView", _fullView)("emptyView", _emptyView);
  fields("yieldView", _yieldView)("trailer", _trailer)("machineAnimation", _machineAnimation);
  fields("extractorButton", _extractorButton)("extractCount", _extractCount);
  fields("startExtractionDialogIcon", _startExtractionDialogIcon);
}

void DiamondExtractionView::Start() {
  _timer->OnCountdownFinish.Add(this, &DiamondExtractionView::OnTimerEnd);
  // The button and a click on the object itself both lead to OnTap.
  _extractorButton->OnClick.Add(this, &DiamondExtractionView::OnTap);
  // That is when newly bought machinery appears.
  Messenger::AddListener(MessengerKeys::SHOP_CLOSED, this, &DiamondExtractionView::UpdateState);
  // Comes before UpdateState, which puts the drawn count on the screen.
  DiamondExtractionUtils::DrawYield(_place);
  UpdateState();
}

// May be called at any time and repeatedly, as it sets each part for both outcomes and keeps
// nothing from the last call.
void DiamondExtractionView::UpdateState() {
  const State state = DiamondExtractionUtils::GetState(_place);
  const bool working = state == State::IN_PROGRESS;
  // A blocked place takes no touches, so its dialogs cannot be opened by tapping it.
  Self().SetTouchable(state != State::BLOCKED);
  _emptyView->SetActive(state == State::WAITING);
  _fullView->SetActive(state == State::COMPLETED);
  _yieldView->SetActive(state == State::COMPLETED);
  _extractCount->SetText(ToText(DiamondExtractionUtils::GetExtractedDiamonds(_place)));
  if (_trailer) {
    _trailer->SetActive(!working);
    Log::Info(working ? "TRAILER NOT SHOWN" : "TRAILER SHOWN");
  }
  Animate(working);
  _timerView->SetActive(working);
  if (working) {
    // Counts from the saved start and not from now, so a reopened scene picks up the run: TRAILER,
    // started 4 hours ago, has 6 of its 10 hours left.
    _timer->StartCountdown(DiamondExtractionUtils::GetDiamondExtractionStart(_place),
                           DiamondExtractionPlacesContainer::Get(_place).Duration());
  }
}

// The work clip is started only if it is not the current one. UpdateState also runs on taps and
// when the shop closes, and would otherwise throw the loop back to its beginning each time.
void DiamondExtractionView::Animate(bool working) {
  if (!_machineAnimation) return;
  if (!working) {
    _machineAnimation->Stop();
  } else if (_machineAnimation->CurrentClip() != kWorkClip) {
    _machineAnimation->Play(kWorkClip);
  }
}

void DiamondExtractionView::OnTimerEnd() {
  UpdateState();
  // Must follow UpdateState, which stops the animation once the run is over and would cut the
  // finish clip off.
  if (_machineAnimation) _machineAnimation->Play(kFinishClip);
}

// Refreshes first, since time may have passed since the last update. A run in progress or a
// blocked place opens no dialog.
void DiamondExtractionView::OnTap() {
  using Style = BeautifulThreeButtonDialogStyle;
  UpdateState();
  const State state = DiamondExtractionUtils::GetState(_place);
  if (state == State::COMPLETED) {
    // Shows the saved yield, the same number that Collect then credits.
    Dialogs().ShowBeautifulTwoButtonsDialog(
        Style::RUBIES, _startExtractionDialogIcon, kTitle, "jungle_extraction_ger_diamonds_text",
        DiamondExtractionUtils::GetExtractedDiamonds(_place), {this, &DiamondExtractionView::Collect});
  } else if (state == State::WAITING) {
    Dialogs().ShowBeautifulTwoButtonsDialog(Style::RUBIES_JUNGLE, _startExtractionDialogIcon, kTitle,
                                            "jungle_start_extraction",
                                            "-" + TextUtils::FormatShort(DiamondExtractionUtils::GetStartPrice(_place)),
                                            {this, &DiamondExtractionView::PayForStart});
  }
}

// The price is worked out again on confirmation and not taken from the dialog's text.
void DiamondExtractionView::PayForStart() {
  const double price = DiamondExtractionUtils::GetStartPrice(_place);
  // BeginExtraction goes along as the follow-up for the dialog. When the check returns false,
  // nothing is charged or started here.
  if (!PurchaseUtils::CheckMoneyAndShowDialogIfNeed(price, {this, &DiamondExtractionView::BeginExtraction})) return;
  PlaySound("money_up", 0.6F);
  Context::Wallet().AppendCounterValue(CounterType::MONEY, -price, 0, "jungle_start_extraction");
  BeginExtraction();
}

// Starts the run without charging, so a caller must have settled the price. The start is saved
// before UpdateState, which then finds the place in progress and starts the countdown.
void DiamondExtractionView::BeginExtraction() {
  DiamondExtractionUtils::StartDiamondExtraction(_place);
  UpdateState();
  Messenger::Broadcast(MessengerKeys::JUNGLE_RUBIES_MINE_BEGIN);
}

// The order matters: the old yield is paid out before DrawYield overwrites it, or the player would
// get another amount than the dialog promised. UpdateState comes last and shows the place as
// waiting, with the new count already set.
void DiamondExtractionView::Collect() {
  DiamondExtractionUtils::YieldDiamonds(_place);
  DiamondExtractionUtils::DrawYield(_place);
  UpdateState();
}

}  // namespace Korvane::Gushmore
