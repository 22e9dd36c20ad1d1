/*
 * Plays one turn of a prize wheel, with the outcome drawn before the animation that shows it.
 * _state moves from Idle to Spinning, then to Won or straight to Over after a loss, and it decides
 * what a button press or Hide does. A prize is owed as soon as it is drawn and held in _grant,
 * which is called when the prize is taken. Taking a prize closes the dialog, so the flying icon is
 * built to outlive it.
 */
#include "casino/wheel/wheel_dialog.h"

#include <cstddef>

#include "casino/chests/chest_utils.h"
#include "casino/prizes/percent_roll.h"
#include "casino/wallet/casino_analytics.h"
#include "casino/wheel/wheel_utils.h"
#include "core/analytics/amplitude_event_sender.h"
#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/sessions/constants.h"
#include "core/sessions/session_utils.h"
#include "core/text/text_utils.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/effects/pulse.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kTemplate = "dialogs/Casino/wheel_dialog";
// Eight such sectors fill the circle, so sector 3 lies at 135 degrees.
constexpr int kSectorDegrees = 45;
/// How long a won prize's icon lives, from where it was won to past the counter.
constexpr float kFlyingIconSeconds = 1.5F;
// The skull of a lost spin trembles hard, every way, before it goes.
constexpr Vec2 kSkullShake{25, 25};
constexpr int kSkullShakesPerSecond = 80;
constexpr float kSkullShakeScatterDegrees = 180;

}  // namespace

GUSHMORE_COMPONENT(WheelDialog);

void WheelDialog::Declare(Fields& fields) {
  CasinoDialog::Declare(fields);
  fields("lowerStart", _startButtonBottom)("startCaption", _startCaption)("wheel", _wheel);
  fields("prizePanel", _prizeParent)("prizeIcon", _prizeIcon)("prizeAmount", _prizeAmountText);
  fields("price", _priceParent)("dailyCaption", _dailyCaption)("loss", _looseToast)("flyingPrize", _prizeMoving);
  fields("turns", _turnNumbers)("turnSeconds", _turnTime)("ease", _wheelEase);
}

void WheelDialog::Setup(WheelPlace place) {
  _place = place;
  // The children must come in the order of kSectors, since the drawn sector number picks both the
  // prize here and the angle in StartTurn. Too few children make at() throw.
  _prizes = _wheel->GetAllInChildren<Prize>();
  for (std::size_t sector = 0; sector < WheelUtils::kSectors.size(); ++sector) {
    _prizes.at(sector)->SetPrize(WheelUtils::kSectors[sector], 1, true);
  }
  _priceParent->SetActive(place == WheelPlace::Casino);
  _silverTokens->SetActive(place != WheelPlace::Daily);
  _dailyCaption->SetActive(place == WheelPlace::Daily);
}

void WheelDialog::Hide() {
  if (_state == State::Spinning) return;
  // TakePrize sets the state to Over, so a repeated Hide cannot take the prize again.
  if (_state == State::Won) TakePrize();
  CasinoDialog::Hide();
}

void WheelDialog::OnEnable() {
  CasinoDialog::OnEnable();
  ReportCasinoEvent({CasinoEventType::open_wheel_fortune});
  Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_wheel_show);
}

void WheelDialog::Start() {
  CasinoDialog::Start();
  StartButton()->OnClick.Add(this, &WheelDialog::OnStartPressed);
  _startButtonBottom->OnClick.Add(this, &WheelDialog::OnStartPressed);
}

void WheelDialog::OnDisable() {
  CasinoDialog::OnDisable();
  _wheelSound.Stop();
}

// After a win the lower button comes back with a new caption, and the same handler then takes the
// prize by way of Hide.
void WheelDialog::OnStartPressed() { _state == State::Idle ? StartTurn() : Hide(); }

void WheelDialog::StartTurn() {
  using enum CasinoEventType;
  const bool inCasino = _place == WheelPlace::Casino;
  if (inCasino) ReportCasinoEvent({open_wheel_fortune, "action", press_start});
  const int sector = WheelUtils::GetWheelResult(RollPercent());
  _endPrize = _prizes.at(sector);
  const bool wins = _endPrize->Type() != PrizeType::Skull;
  if (wins) {
    // Owing the prize before the wheel turns means that a spin cut short does not lose it.
    _grant = _endPrize->Owe(inCasino ? ConstructorPlace::wheel_casino : ConstructorPlace::wheel_daily, "well");
    ReportCasinoEvent({open_wheel_fortune, press_start, win, _endPrize->Type()});
  } else {
    ReportCasinoEvent({open_wheel_fortune, press_start, lose});
  }

  _state = State::Spinning;
  StartButton()->SetActive(false);
  _startButtonBottom->SetActive(false);
  CloseButton()->SetActive(inCasino);
  SetClosable(false);

  const int direction = Random::Range(-1, 1) < 0 ? -1 : 1;
  _wheelSound = PlaySound("fortune_2");
  // The full turns do not change where the wheel rests: with 5 turns and sector 3, the target is
  // 1935 or -1665 degrees, and both equal 135.
  Tween::Rotate(_wheel, static_cast<float>(direction * _turnNumbers * 360 + sector * kSectorDegrees), _turnTime)
      .Ease(_wheelEase)
      .OnComplete(this, wins ? &WheelDialog::ShowWin : &WheelDialog::ShowLoss);
}

void WheelDialog::ShowWin() {
  _state = State::Won;
  PlaySound("win");
  _startButtonBottom->SetActive(true);
  _startCaption->SetTerm("wheel_of_fortune_take");
  _prizeParent->SetActive(true);
  _prizeIcon->SetSprite(_endPrize->Icon()->GetSprite());
  _prizeIcon->GetObject()->SetScale(1);
  _prizeAmountText->SetText(TextUtils::FormatShort(static_cast<double>(_endPrize->Amount())));
  PlaySound("win");
  ReportPlayed(true);
}

void WheelDialog::ShowLoss() {
  _state = State::Over;
  ReportPlayed(false);
  const Ref<Object> skull = _endPrize->Icon()->GetObject();
  // Moves the skull out of the wheel's hierarchy while keeping its place on screen, so it can be
  // animated across the dialog.
  skull->SetParent(GetObject(), Keep::World);
  Tween::Rotate(skull, 0, 1);
  Tween::Sequence(skull)
      .Append(Tween::Shake(skull, kSkullShake, 1, kSkullShakesPerSecond, kSkullShakeScatterDegrees))
      .Append(Tween::Move(skull, StartButton()->GetObject()->Position(), 1.5F))
      .AppendCallback({this, [this] { _looseToast->SetActive(true); }});
  // Runs beside the sequence above. Both reach 2.5 seconds together, when the toast appears and
  // the skull starts its last growth and fade; the dialog closes at 3.1 seconds.
  Tween::Sequence(skull)
      .Append(Tween::Scale(skull, 3, 2.5F))
      .Append(Tween::Scale(skull, 15, 0.6F))
      .Join(Tween::Fade(skull, 0, 0.6F))
      .OnComplete(this, &WheelDialog::Hide);
}

void WheelDialog::TakePrize() {
  _state = State::Over;
  // A constructor part is granted at once, with no flying icon.
  if (_endPrize->Type() == PrizeType::ConstructorPart) return _grant();
  if (_endPrize->Type() != PrizeType::CaseBronze) {
    _prizeParent->SetActive(false);
    return FlyPrize();
  }
  // The grant stores the chest, as it would had the spin been cut short; it comes out again to be opened at once.
  _grant();
  ChestUtils::AddChests(ChestType::BRONZE, -1);
  Dialogs().ShowChestOpenDialog(ChestUtils::kNoSlot, ChestType::BRONZE);
}

void WheelDialog::FlyPrize() const {
  const Ref<Object> target =
      Scenes::FindTagged(WheelUtils::GetTargetTag(_endPrize->Type(), _place, Scenes::ActiveName()));
  // The icon is placed beside the dialog, not inside it, because Hide closes the dialog right
  // after this call. For the same reason its tweens belong to the icon.
  const Ref<Object> icon = _prizeMoving.Instantiate(Self().Parent());
  icon->Get<Image>()->SetSprite(_prizeIcon->GetSprite());
  icon->SetPosition(_endPrize->GetObject()->Position());
  // The icon is gone from sight just before it reaches the counter, which takes the prize as it pulses.
  Tween::Sequence(icon)
      .Append(Tween::Scale(icon, 1.8F, 0.8F))
      .Append(Tween::Scale(icon, 0.4F, 0.3F))
      .AppendCallback({icon, [icon] { icon->SetActive(false); }})
      .AppendInterval(kFlyingIconSeconds - 0.8F - 0.3F)
      .OnComplete(icon, [icon] { icon->Destroy(); });
  // With no tagged target in the scene, the icon flies to its own position and the grant still
  // runs. The callback holds its own copy of _grant and does not use the dialog. It fires at 1.2
  // seconds, so kFlyingIconSeconds must stay above that for the icon to still exist.
  Tween::Move(icon, (target ? target : icon)->Position(), 1.2F)
      .Ease(Ease::InCubic)
      .OnComplete(icon, [target, grant = _grant] {
        PulseTarget(target);
        grant();
      });
}

void OilDialogsContainer::PrefetchWheelPictures() { Template(kTemplate).PrefetchPictures(); }

void OilDialogsContainer::PrefetchDailyWheelPictures() {
  // Skips loading the pictures when no daily wheel would open.
  if (WheelUtils::IsDailyTurnDue()) PrefetchWheelPictures();
}

void OilDialogsContainer::ShowCasinoWheelDialog() {
  Open<WheelDialog>(kTemplate, [](WheelDialog& dialog) { dialog.Setup(WheelPlace::Casino); });
}

void OilDialogsContainer::ShowDailyWheelDialog() {
  if (!WheelUtils::IsDailyTurnDue()) return;
  Context::DataHelper().SetLong(Constants::FIRST_WHEEL_SHOWN, 1);
  Open<WheelDialog>(kTemplate, [](WheelDialog& dialog) {
    dialog.Setup(WheelPlace::Daily);
    // The day's turn is used up by opening the dialog, not by spinning, so closing it without
    // pressing start spends the turn too.
    SessionUtils::SetWheelTurned();
  });
}

}  // namespace Korvane::Gushmore
