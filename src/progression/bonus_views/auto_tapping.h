#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "extraction/machine_views/machine_view.h"

namespace Korvane::Gushmore {

/// The hand that works the pump during the automatic bonus. The pump's own rules turn its strokes into drops.
class AutoTapping final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// Moves to the pump that stands, unless it is at work there already.
  void Play();
  void Stop();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine StartAutoAnim();
  void Activate(const Ref<MachineView>& view);
  void StopAutoAnim();
  Ref<Object> CreateHand(const Template& hand);

  Template _pressHand;
  Template _pivotHand;
  Template _releaseHand;
  float _baseDuration = 0.3410463F;

  Job _starting;
  Ref<MachineView> _view;
  std::vector<Ref<Object>> _hands;
  Tween _strokes;
};

}  // namespace Korvane::Gushmore
