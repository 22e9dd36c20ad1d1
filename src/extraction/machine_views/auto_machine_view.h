#pragma once

#include "extraction/machine_views/click_detector.h"
#include "extraction/machine_views/machine_view.h"

namespace Korvane::Gushmore {

/// A pump that works by itself while its switch is on.
class AutoMachineView final : public MachineView {
 public:
  AutoMachineView() : MachineView(MachineSwipeType::AUTO) {}

  void Declare(Fields& fields) override;

  /// The timed bonus takes the lever over, and hands it back.
  void AutoBonusOn();
  void AutoBonusOff();

  /// Wobbles the switch to draw the eye.
  void AnimButton();
  void StopAnimButton() { _wobble.Kill(); }

 private:
  void Awake() override;

  void SwitchOn();
  void SwitchOff();
  Routine DropRegularly();

  Ref<ClickDetector> _detector;
  Ref<Object> _button;

  Vec2 _startPos;
  Tween _run;
  Tween _wobble;
  Job _drops;
};

}  // namespace Korvane::Gushmore
