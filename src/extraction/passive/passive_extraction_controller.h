#pragma once

#include "core/math/obusfacted_long.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Credits the passive income once a second of play time, wherever the player is.
class PassiveExtractionController final : public Component {
 public:
  /// Reads the income from the saved game again.
  void RecalculateExtraction();
  /// Starts afresh from the saved game.
  void Reinitialize();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine CreditEverySecond(bool resumed);

  ObusfactedLong _extraction;
  bool _creditsBegun = false;
};

}  // namespace Korvane::Gushmore
