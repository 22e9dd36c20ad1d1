#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "extraction/ruby_places/diamond_extraction_place.h"

namespace Korvane::Gushmore {

class Animator;
class Button;
class CountdownTimer;
class Text;

/// One of the jungle's ruby places: shows its run, and asks before starting or collecting one.
class DiamondExtractionView final : public Component, public IPointerClickHandler {
 public:
  void Declare(Fields& fields) override;

 private:
  void Start() override;
  void OnPointerClick(const PointerEvent&) override { OnTap(); }

  void UpdateState();
  void Animate(bool working);
  void OnTimerEnd();
  void OnTap();
  void PayForStart();
  void BeginExtraction();
  void Collect();

  DiamondExtractionPlace _place = DiamondExtractionPlace::NONE;
  Ref<CountdownTimer> _timer;
  Ref<Object> _timerView;
  Ref<Object> _fullView;
  Ref<Object> _emptyView;
  Ref<Object> _yieldView;
  /// Optional: what is away while the work goes on.
  Ref<Object> _trailer;
  /// Optional.
  Ref<Animator> _machineAnimation;
  Ref<Button> _extractorButton;
  Ref<Text> _extractCount;
  Sprite _startExtractionDialogIcon;
};

}  // namespace Korvane::Gushmore
