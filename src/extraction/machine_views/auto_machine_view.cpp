/*
 * Runs a pump from a switch: while it is on, a looping tween moves lever and button, and a
 * separate routine releases the drops. Both handles are kept so that SwitchOff can end them
 * together. The timed bonus stops this own work and disables the switch for as long as it lasts.
 */
#include "extraction/machine_views/auto_machine_view.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kSecondsEachWay = 0.5F;
// The lever needs one second for a full swing, so two drops fall in each.
constexpr double kSecondsPerDrop = 0.5;
constexpr Vec2 kRunOffset{-0.03F, 0.04F};
constexpr Vec2 kWobbleOffset{-0.05F, 0.07F};
constexpr float kWobbleSeconds = 0.11F;

}  // namespace

GUSHMORE_COMPONENT(AutoMachineView);

void AutoMachineView::Declare(Fields& fields) {
  MachineView::Declare(fields);
  fields("detector", _detector)("button", _button);
}

void AutoMachineView::Awake() {
  MachineView::Awake();
  // Tweens aim at this rest position plus an offset, so interrupted ones do not make the button
  // drift.
  _startPos = _button->LocalPosition();
  _detector->Switched.Add(this, [this](bool on) { on ? SwitchOn() : SwitchOff(); });
}

void AutoMachineView::SwitchOn() {
  _run = Tween::Sequence(this)
             .Append(MoveLever(0, 1, kSecondsEachWay))
             .Join(Tween::LocalMove(_button, _startPos + kRunOffset, kSecondsEachWay))
             .Append(MoveLever(1, 0, kSecondsEachWay))
             .Join(Tween::LocalMove(_button, _startPos, kSecondsEachWay))
             .Loops(Tween::kForever);
  _drops = StartRoutine(DropRegularly());
}

void AutoMachineView::SwitchOff() {
  _run.Kill();
  _drops.Stop();
  Tween::LocalMove(_button, _startPos, 0.1F);
  RunDropSequence();
}

Routine AutoMachineView::DropRegularly() {
  while (true) {
    // Dropping before waiting gives the first drop as soon as the switch is turned on.
    DropActivation();
    co_await RealSeconds(kSecondsPerDrop);
  }
}

void AutoMachineView::AutoBonusOn() {
  _detector->ShowOn(true);
  SwitchOff();
  _detector->SetEnabled(false);
}

void AutoMachineView::AutoBonusOff() {
  _detector->ShowOn(false);
  _detector->SetEnabled(true);
}

void AutoMachineView::AnimButton() {
  // Ending the earlier loop first keeps two endless wobbles from moving the button at once.
  _wobble.Kill();
  _wobble = Tween::Sequence(this)
                .Append(Tween::LocalMove(_button, _startPos + kWobbleOffset, kWobbleSeconds))
                .Append(Tween::LocalMove(_button, _startPos, kWobbleSeconds))
                .Loops(Tween::kForever);
}

}  // namespace Korvane::Gushmore
