#pragma once

#include "tutorial/model/arrow_data.h"
#include "tutorial/pointers/step_visual.h"

namespace Korvane::Gushmore {

/// Points at a control and stays with it when it moves. Its picture points down.
class TutorialArrow final : public StepVisual {
 public:
  void PointAt(const Ref<Object>& target, const ArrowData& placement);
  void Reverse() { Self().SetScale(-Self().Scale()); }

 private:
  void Awake() override;
  void LateUpdate() override { Follow(); }
  void Follow();
  void StartBobbing();

  Ref<Object> _target;
  Vec2 _offset;
  float _bob = 0;
  bool _uiArrow = false;
};

}  // namespace Korvane::Gushmore
