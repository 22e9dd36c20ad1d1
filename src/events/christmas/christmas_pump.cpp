/*
 * Drives a pump that is worked by rubbing it, or by a hint that moves a trail over it. Both run
 * the same routine, which waits once and then makes drops while the pump is working. While the
 * hint plays, presses and drags start no work, until `StopFingerAnim` gives control back.
 */
#include "events/christmas/christmas_pump.h"

#include "engine/base/game_time.h"
#include "engine/base/random.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kRubSeconds = 0.1F;
constexpr float kHintPace = 5;
constexpr float kHintDelay = 1;
constexpr float kHintMoveSeconds = 0.65F;

}  // namespace

GUSHMORE_COMPONENT(ChristmasPump);

void ChristmasPump::Declare(Fields& fields) {
  MachineView::Declare(fields);
  fields("fingerTrail", _fingerTrail)("trail", _trail)("hintArea", _hintArea)("helpActive", _helpActive);
  fields("animDuration", _animDuration)("extractionDelay", _extractionDelay)("extractionSpeed", _extractionSpeed);
}

void ChristmasPump::SetProgress(float progress) {
  _progress = progress;
  ShowLever(progress);
}

void ChristmasPump::OnPointerDown(const PointerEvent& event) {
  if (_hinting) return;
  if (_helpActive) StopFingerAnim();
  _fingerOver = true;
  _fingerTrail->GetObject()->SetPosition(event.position);
  _fingerTrail->Play();
  RestartWork();
}

void ChristmasPump::OnPointerUp(const PointerEvent&) {
  if (!_hinting) _work.Stop();
  _rubSecondsLeft = 0;
  _fingerOver = false;
  _fingerTrail->Stop();
}

void ChristmasPump::OnPointerEnter(const PointerEvent&) { _fingerOver = true; }

void ChristmasPump::OnDrag(const PointerEvent& event) {
  const bool rubbing = _fingerOver && !_hinting && event.delta != Vec2{};
  // Each drag that moves renews this tenth of a second and `Update` runs it down, so a finger held
  // still soon stops counting as rubbing.
  _rubSecondsLeft = rubbing ? kRubSeconds : 0;
  if (!rubbing) return;
  _fingerTrail->GetObject()->SetPosition(event.position);
  // The routine ends once the pump is not working, so a rub taken up again starts a new one, with
  // the first delay again.
  if (!_work.IsRunning()) RestartWork();
}

void ChristmasPump::Update() {
  if (IsWorking()) PlayStroke(_animDuration);
  if (_rubSecondsLeft > 0) _rubSecondsLeft -= Time::Delta();
}

void ChristmasPump::RestartWork() {
  _work.Stop();
  _work = StartRoutine(Work());
}

Routine ChristmasPump::Work() {
  co_await Seconds(_extractionDelay);
  while (IsWorking()) {
    DropActivation();
    _onSecondDrop();
    // This is a pause in seconds, so a larger `_extractionSpeed` makes the drops rarer.
    co_await Seconds(_extractionSpeed * _pace);
  }
}

void ChristmasPump::PlayFingerAnim(const Ref<Object>&, const Ref<Object>&, const Ref<Object>&, float interval) {
  // Must come before the lines below, as it resets `_pace` and `_hinting`.
  StopFingerAnim();
  // Stretches the pause between drops: an interval of 0.5 gives 2.5 times the usual one.
  _pace = kHintPace * interval;
  _hinting = true;
  _trail->SetActive(true);
  _hintMoves = InvokeRepeating(kHintDelay, interval, &ChristmasPump::MoveHint);
  RestartWork();
}

void ChristmasPump::MoveHint() {
  Tween::KillAll(_trail);
  Tween::Move(_trail, _hintArea.At({Random::Value(), Random::Value()}), kHintMoveSeconds).Ease(Ease::Linear);
}

void ChristmasPump::StopFingerAnim() {
  _work.Stop();
  _hintMoves.Stop();
  Tween::KillAll(_trail);
  _trail->SetActive(false);
  _hinting = false;
  _pace = 1;
}

}  // namespace Korvane::Gushmore
