/*
 * Plays one game of roulette between the dialog's start button and its settlement. StartRoulette
 * insists on a bet and has the dialog take the stakes and lock the table before the routine
 * begins. Spin then advances a RouletteSpin by each frame's time, copies its angle and ball
 * position to the scene, and hands the result to EndRoulette.
 */
#include "casino/roulette/roulete_controller.h"

#include "casino/roulette/roulette_dialog.h"
#include "casino/roulette/roulette_spin.h"
#include "casino/wallet/casino_analytics.h"
#include "core/audio/play_sound.h"
#include "engine/animation/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

namespace {

// Nearly 28 turns of the ball's picture about itself (10,000 / 360). It is only for show: the
// result comes from RouletteSpin.
constexpr float kBallSpinDegrees = 10'000;

}  // namespace

GUSHMORE_COMPONENT(RouleteController);

void RouleteController::Declare(Fields& fields) {
  fields("dialog", _dialog)("wheel", _wheel)("ball", _ball)("grayScaleMat", _grayScaleMat)("setup", _setup);
}

void RouleteController::Start() {
  SetGrayscaleBlend(0);
  _dialog->StartButton()->OnClick.Add(this, &RouleteController::StartRoulette);
}

void RouleteController::SetGrayscaleBlend(float blend) const {
  for (const Ref<Image>& image : _grayScaleMat->GetAllInChildren<Image>(Search::All)) image->SetGreyscale(blend);
}

void RouleteController::StartRoulette() {
  if (!_dialog->IsBetMade()) return _dialog->ShowToast("casino_bet_dialog_title");
  _dialog->BeginRoulette();
  PlaySound("casino_roulette_process");
  SetGrayscaleBlend(1);
  StartRoutine(Spin());
  ReportCasinoEvent({CasinoEventType::open_roulette, "action", CasinoEventType::press_start});
}

Routine RouleteController::Spin() {
  RouletteSpin spin(*_setup);
  _ball->SetRotation(0);
  Tween::Rotate(_ball, kBallSpinDegrees, _setup->ballSeconds);
  bool stopSoundPlayed = false;
  while (!spin.IsOver()) {
    spin.Advance(Time::Delta());
    _wheel->SetRotation(spin.WheelAngle());
    _ball->SetLocalPosition(spin.BallPosition());
    // The condition can hold for many frames, so the flag lets the sound play once.
    if (!stopSoundPlayed && spin.HasBallLeftRim()) {
      stopSoundPlayed = true;
      PlaySound("casino_roulette_finish");
    }
    co_await NextFrame();
  }
  SetGrayscaleBlend(0);
  _dialog->EndRoulette(spin.Result());
}

}  // namespace Korvane::Gushmore
