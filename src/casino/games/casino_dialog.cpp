/*
 * Gives the casino games their shared title, analytics, sounds, token animations and closing
 * rules. A derived game decides the result and then calls `Win`, or its two halves separately, or
 * `Lose`; the prize animations and `ReportPlayed` are separate calls that neither of them makes.
 * Being enabled and disabled sends the start and finish events, so these follow the dialog's
 * visibility and not the single rounds.
 */
#include "casino/games/casino_dialog.h"

#include <utility>

#include "casino/wallet/casino_analytics.h"
#include "casino/wallet/casino_utils.h"
#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "engine/base/random.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

constexpr int kFlyingTokens = 15;
constexpr float kScatterRadius = 3;
constexpr float kLossSeconds = 1.5F;
constexpr float kWarningSize = 55;

const char* TitleOf(CasinoType type) {
  switch (type) {
    case CasinoType::Roulette:
      return "casino_roulette_title";
    case CasinoType::Slots:
      return "casino_slots_title";
    case CasinoType::Bugs:
      return "casino_bugs_title";
    // Leaves the switch for the title below, which also serves a value that matches no case.
    case CasinoType::Wheel:
      break;
  }
  return "wheel_of_fortune";
}

// Two sequences run on the token at once. Scaling takes 1 second and the flight 1.2 to 1.4 with
// its random delay, so the token has reached its final size before the flight ends and destroys
// it.
void Fly(const Ref<Object>& token, Vec2 from, Vec2 to) {
  token->SetPosition(from);
  token->SetScale(0);
  Tween::Sequence(token).Append(Tween::Scale(token, 1.2F, 0.5F)).Append(Tween::Scale(token, 0.5F, 0.5F));
  Tween::Sequence(token)
      .AppendInterval(Random::Range(0.0F, 0.2F))
      .Append(Tween::Move(token, from + Random::InsideUnitCircle() * kScatterRadius, 0.5F).Ease(Ease::OutExpo))
      .Append(Tween::Move(token, to, 0.7F).Ease(Ease::InSine))
      .OnComplete(token, &Object::Destroy);
}

}  // namespace

void CasinoDialog::Declare(Fields& fields) {
  fields("type", _type)("start", _startButton)("tokens", _silverTokens)("flyingToken", _silverTokenPref);
}

void CasinoDialog::OnEnable() {
  Context::Analytics().SendEvent(AmplitudeEventsKeys::bar_game_start, {{AmplitudeParameter::type, _type}});
}

void CasinoDialog::Start() {
  Dialog::Start();
  // A dialog without a title is allowed and keeps none.
  if (const auto title = Title()) title->SetTerm(TitleOf(_type));
}

void CasinoDialog::OnDisable() {
  Context::Analytics().SendEvent(AmplitudeEventsKeys::bar_game_finish, {{AmplitudeParameter::type, _type}});
}

// The announcement and the credit are separate so that a game can show a win at one moment and pay
// it at another.
void CasinoDialog::Win(double amount, CasinoEventType game, bool showToast) {
  AnnounceWin(amount, showToast);
  CreditWin(amount, game);
}

void CasinoDialog::AnnounceWin(double amount, bool showToast) {
  PlaySound("casino_victory");
  if (showToast) ShowToast("casino_toast_win", amount);
}

void CasinoDialog::CreditWin(double amount, CasinoEventType game) {
  // The wallet is changed here and not by `MovePrize`, whose flying tokens are only a picture.
  CasinoUtils::AppendTokensAmount(amount);
  ReportCasinoEvent({game, CasinoEventType::press_start, CasinoEventType::win, amount});
}

void CasinoDialog::Lose(CasinoEventType game, bool showToast) {
  PlaySound("casino_loss");
  if (showToast) ShowToast("casino_toast_loose");
  ReportCasinoEvent({game, CasinoEventType::press_start, CasinoEventType::lose});
}

void CasinoDialog::ReportPlayed(bool won) const {
  Messenger::Broadcast(MessengerKeys::CASINO_GAME_PLAYED,
                       Bundle().Set(MessengerKeys::CASINO_GAME_TYPE, _type).Set(MessengerKeys::RESULT, won));
}

void CasinoDialog::MovePrize(const Ref<Object>& prize, const Action& callback) {
  prize->SetActive(false);
  // Runs before the tokens take off, not when they land.
  callback();
  for (int index = 0; index < kFlyingTokens; ++index) {
    Fly(_silverTokenPref.Instantiate(this), prize->Position(), _silverTokens->Position());
  }
}

Tween CasinoDialog::LosePrize(const Ref<Object>& prize, Action callback) {
  return Tween::Sequence(prize)
      .Append(Tween::Scale(prize, 2, kLossSeconds))
      .Join(Tween::Fade(prize, 0, kLossSeconds))
      .OnComplete(prize, [prize, callback = std::move(callback)] {
        // Hidden first, then given back its alpha and scale, so the same object can be staked
        // again without flashing up at full size.
        prize->SetActive(false);
        prize->SetAlpha(1);
        prize->SetScale(1);
        callback();
      });
}

void CasinoDialog::SetClosable(bool closable) const {
  for (const Ref<Button>& button : {CloseButton(), HideArea()}) {
    // Either control may be absent from a dialog.
    if (button) button->SetInteractable(closable);
  }
}

void CasinoDialog::AskToLeave() {
  // The qualified `Dialog::Hide` skips an override in the derived game, so a game that asks from
  // its own `Hide` does not ask a second time.
  Dialogs().ShowBeautifulTwoButtonsDialog(BeautifulThreeButtonDialogStyle::NONE, "casino_warning",
                                          "casino_exit_warning", {this, [this] { Dialog::Hide(); }}, 0, kWarningSize,
                                          nullptr, kWarningSize);
}

}  // namespace Korvane::Gushmore
