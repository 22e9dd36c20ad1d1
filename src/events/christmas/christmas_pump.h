#pragma once

#include <utility>

#include "engine/input/pointer_handlers.h"
#include "engine/render/particles.h"
#include "extraction/machine_views/machine_view.h"

namespace Korvane::Gushmore {

/// The snowman: it works while a finger rubs it, and makes two drops at a time.
class ChristmasPump final : public MachineView,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerEnterHandler,
                            public IPointerExitHandler,
                            public IDragHandler {
 public:
  ChristmasPump() : MachineView(MachineSwipeType::TOUCH) {}

  void Declare(Fields& fields) override;

  /// Only poses the snowman: its drops come from the rubbing, also under the timed bonus.
  void SetProgress(float progress) override;
  void SetupSecondDrop(Action onItemMustBeDropped) override { _onSecondDrop = std::move(onItemMustBeDropped); }
  void PlayFingerAnim(const Ref<Object>& fingerOn, const Ref<Object>& fingerOff, const Ref<Object>& fingerOnPivot,
                      float interval) override;
  void StopFingerAnim() override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent&) override { _fingerOver = false; }
  void OnDrag(const PointerEvent& event) override;

 private:
  void Update() override;

  bool IsWorking() const { return _rubSecondsLeft > 0 || _hinting; }
  void RestartWork();
  Routine Work();
  void MoveHint();

  Ref<Particles> _fingerTrail;
  Ref<Object> _trail;
  /// In world units.
  Rect _hintArea;
  float _animDuration = 0.12F;
  float _extractionDelay = 0.15F;
  float _extractionSpeed = 0.28F;
  bool _helpActive = false;

  Action _onSecondDrop;
  Job _work;
  Job _hintMoves;
  /// Multiplies the time between drops.
  float _pace = 1;
  /// A finger at rest sends no events, so each movement counts for a moment.
  float _rubSecondsLeft = 0;
  bool _fingerOver = false;
  bool _hinting = false;
};

}  // namespace Korvane::Gushmore
