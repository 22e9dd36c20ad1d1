#pragma once

#include "casino/roulette/roulette_setup.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class RouletteDialog;

/// Turns the wheel and rolls the ball, then has the table settled.
class RouleteController final : public Component {
 public:
  void Declare(Fields& fields) override;

 private:
  void Start() override;
  void StartRoulette();
  Routine Spin();
  void SetGrayscaleBlend(float blend) const;

  Ref<RouletteDialog> _dialog;
  Ref<Object> _wheel;
  Ref<Object> _ball;
  /// Its pictures turn grey while the wheel turns.
  Ref<Object> _grayScaleMat;
  Asset<RouletteSetup> _setup;
};

}  // namespace Korvane::Gushmore
