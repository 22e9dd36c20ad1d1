#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Rescales a piece of scenery whose border meets the screen's top edge or, for a background, passes its right edge.
class TestResize final : public Component {
 public:
  void Declare(Fields& fields) override;

 private:
  void Start() override;

  Ref<Object> _sideBorder;
  float _amountScale = 1;
  bool _isBackGround = false;
};

}  // namespace Korvane::Gushmore
