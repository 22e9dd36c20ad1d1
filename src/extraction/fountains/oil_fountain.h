#pragma once

#include "extraction/fountains/mini_pump_controller.h"
#include "extraction/fountains/oil_fountain_controller.h"

namespace Korvane::Gushmore {

/// One of a location's fountain slots.
struct OilFountain {
  void Declare(Fields& fields) { fields("controller", controller)("pump", pumpController)("index", index); }

  Ref<OilFountainController> controller;
  Ref<MiniPumpController> pumpController;
  /// Part of the slot's saved keys.
  int index = 0;
};

}  // namespace Korvane::Gushmore
