/*
 * Drops at a steady pace while a finger rests on the pump. OnPointerDown starts the Work routine,
 * which waits and then asks for drop after drop, while Update repeats a lever stroke that is only
 * for show. Release, on lifting or on a pause, stops the routine and any further strokes.
 */
#include "extraction/machine_views/finger_machine_view.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(FingerMachineView);

void FingerMachineView::Declare(Fields& fields) {
  MachineView::Declare(fields);
  fields("extractionDelay", _extractionDelay)("extractionSpeed", _extractionSpeed)("animDuration", _animDuration);
  fields("padOn", _padOn)("fingerOn", _fingerOn)("fingerPosition", _fingerPosition)("helpActive", _helpActive);
}

void FingerMachineView::OnPointerDown(const PointerEvent&) {
  if (_helpActive) StopFingerAnim();
  _padOn->SetActive(true);
  _work.Stop();
  _work = StartRoutine(Work());
}

Routine FingerMachineView::Work() {
  co_await Seconds(_extractionDelay);
  // Set only after the delay, so a tap shorter than that neither drops nor moves the lever.
  _holding = true;
  while (_holding) {
    DropActivation();
    co_await Seconds(_extractionSpeed);
  }
}

void FingerMachineView::Release() {
  _holding = false;
  // Clearing _holding is not enough: for a finger lifted during the first delay, Work would go on
  // to set it again.
  _work.Stop();
  _padOn->SetActive(false);
}

void FingerMachineView::Update() {
  if (_holding) PlayStroke(_animDuration);
}

void FingerMachineView::OnApplicationPause(bool paused) {
  if (paused) Release();
}

void FingerMachineView::PlayFingerAnim(const Ref<Object>& fingerOn, const Ref<Object>&, const Ref<Object>&, float) {
  _hands.Clear();
  _hands.PlaceCopy(fingerOn, _fingerPosition);
  // Blocks the pump during this hint; StopFingerAnim must follow to make it touchable again.
  Self().SetTouchable(false);
}

void FingerMachineView::PlayFingerAnim() {
  _hands.Clear();
  _hands.PlaceCopy(_fingerOn, _fingerPosition);
}

void FingerMachineView::StopFingerAnim() {
  Self().SetTouchable(true);
  _hands.Clear();
}

}  // namespace Korvane::Gushmore
