#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/event.h"
#include "engine/content/template.h"
#include "extraction/machine_views/machine_swipe_type.h"
#include "extraction/machine_views/pump_use_reporter.h"

namespace Korvane::Gushmore {

class ComboProgressBar;
class TutorialController;

/// What every pump shares: the work clip that shows the lever, and the way from a stroke to a drop.
class MachineView : public Component {
 public:
  void Declare(Fields& fields) override;

  /// Adds to what runs for each drop.
  virtual void Setup(Action onItemMustBeDropped);
  /// For a pump whose second spout pays drops of its own, at `DropPosition2`.
  virtual void SetupSecondDrop(Action /*onItemMustBeDropped*/) {}

  /// Moves the lever, 0 to 1. While it is held or automatic, each stroke asks for one drop.
  virtual void SetProgress(float progress);
  /// Asks for a drop, which is refused too soon after the last one.
  virtual void DropActivation();
  /// The same for a pump that also works while the tutor speaks.
  virtual void DropActivationWithoutTutor();

  /// Shows a hand at work on the pump. The hands are world objects; those that a style has no use for may be empty.
  virtual void PlayFingerAnim(const Ref<Object>& /*fingerOn*/, const Ref<Object>& /*fingerOff*/,
                              const Ref<Object>& /*fingerOnPivot*/, float /*duration*/) {}
  virtual void StopFingerAnim() {}

  void AutoExtractionChanged(bool autoExtraction) { _autoExtraction = autoExtraction; }
  Vec2 DropPosition() const { return _dropPosition; }
  Vec2 DropPosition2() const { return _dropPosition2; }
  float Progress() const { return _progress; }
  /// True while the lever rests at either end.
  bool IsLeverDropDown() const;

  /// Raised for each drop, before the handlers of `Setup`.
  Event<> Extracted;

 protected:
  /// The lever must come back this far before it can drop again.
  static constexpr float kRearmProgress = 0.4F;

  explicit MachineView(MachineSwipeType style) : _style(style) {}

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;

  void ControlChanged(bool controlling) { _controlling = controlling; }
  bool IsControlled() const { return _controlling; }
  /// A frame's worth of the way back of a lever that was let go.
  void SpringBack(float progressPerSecond);
  /// Makes a drop that nothing can refuse.
  void RunDropSequence();

  // These only pose the pump, and never drop.
  void ShowLever(float progress);
  Tween MoveLever(float from, float to, float seconds);
  /// Down and up again, unless that is playing already.
  void PlayStroke(float secondsEachWay);
  bool IsStrokePlaying() const { return _stroke.IsAlive(); }
  Animator& Animation() const { return *_animation; }

  float _progress = 0;
  float _activationThreshold = 0.4F;
  /// True from a stroke's drop until the lever has come back.
  bool _cycleProcessed = false;

 private:
  void CreateComboBar();
  void AddComboStep();
  void DropUnlessTooSoon();
  float ClipTimeAt(float progress) const { return _animation->Duration() * _maxAnimProgress * progress; }

  Template _comboBarTemplate;
  float _maxAnimProgress = 0.5F;
  Ref<Object> _dropPos;
  Ref<Object> _dropPos1;

  MachineSwipeType _style;
  Ref<Animator> _animation;
  Ref<ComboProgressBar> _progressBar;
  /// Without one, or while its character speaks, the pump gives nothing by hand.
  Ref<TutorialController> _tutorialController;
  Vec2 _dropPosition;
  Vec2 _dropPosition2;
  Event<> _onItemMustBeDropped;
  PumpUseReporter _useReporter;
  Tween _stroke;
  float _extractionTimer = 0;
  bool _controlling = false;
  bool _autoExtraction = false;
};

}  // namespace Korvane::Gushmore
