#pragma once

#include "engine/render/particles.h"
#include "events/event_machine/swipe_charger.h"
#include "extraction/machine_views/click_action_detector.h"
#include "extraction/machine_views/machine_view.h"

namespace Korvane::Gushmore {

/// The event machine: swiped by hand, and working by itself while its battery lasts.
class SwipeChargingMachineView final : public MachineView {
 public:
  SwipeChargingMachineView() : MachineView(MachineSwipeType::SWIPE) {}

  void Declare(Fields& fields) override;

  void SetProgress(float progress) override;
  void DropActivationWithoutTutor() override;

  /// A tap on the charger.
  void UpdateChargingProgress();
  /// For developers.
  void ReduceTimer() const { _swipeCharger.ReduceTimerOn10Minutes(); }
  bool GetAutoState() const { return _autoIsActive; }

  Event<> AutoStateChange;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  void OnAutoActivated();
  void OnAutoDeactivated();
  void PlayUpgradeParticle();

  Ref<SwipeChargerView> _swipeChargerView;
  Ref<ClickActionDetector> _clickActionDetector;
  Ref<Particles> _upgradeParticle;
  Template _chargingParticle;
  float _restoreSpeed = 1;
  /// For a template that poses the machine itself: it neither strokes nor springs back.
  bool _posedFromOutside = false;

  SwipeCharger _swipeCharger;
  Tween _autoStroke;
  bool _autoIsActive = false;
};

}  // namespace Korvane::Gushmore
