#pragma once

#include "extraction/fountains/mini_pump_controller.h"

namespace Korvane::Gushmore {

/// A fountain, on which taps grow a mini pump.
class OilFountainClicker final : public Component, public IPointerClickHandler {
 public:
  void Declare(Fields& fields) override { fields("miniPump", _miniPump)("oilLiquid", _oilLiquid); }

  void Init(const Fountain& fountain, int index, LocationType location);
  /// Caps the fountain with the pump that is saved for its slot.
  void SetupPump();

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void SetGushing(bool gushing) const;

  Ref<MiniPumpController> _miniPump;
  Ref<Object> _oilLiquid;

  Fountain _fountain;
  LocationType _locationType = LocationType::NONE;
  int _oilFountainIndex = 0;
  int _clickCount = 0;
};

}  // namespace Korvane::Gushmore
