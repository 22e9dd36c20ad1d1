#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Line;

/// The graph of one window's latest rates.
class BankCourseController final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// Draws a made-up history.
  void Initialize();
  /// Moves the line one step to the left and ends it at this rate.
  void Setup(float rate);

 private:
  void Start() override;

  Ref<Line> _renderer;
  float _minRate = 36;
  float _maxRate = 60;
  float _minGraphic = 0.55F;
  float _maxGraphic = 1.05F;
};

}  // namespace Korvane::Gushmore
