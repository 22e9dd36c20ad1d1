#pragma once

#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

/// An hourglass of two filled images.
class SandClockController final : public Component {
 public:
  void Declare(Fields& fields) override { fields("upperSand", _upperSand)("lowerSand", _lowerSand); }

  /// The share of the sand that has run down, from 0 to 1.
  void SetPercent(float percent);

 private:
  void Awake() override { SetPercent(_percent); }

  Ref<Image> _upperSand;
  Ref<Image> _lowerSand;
  float _percent = 0;
};

}  // namespace Korvane::Gushmore
