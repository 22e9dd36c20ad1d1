#pragma once

#include "locations/scene/location_base.h"

namespace Korvane::Gushmore {

/// The bank's own script.
class BankLocation final : public LocationBase {
 public:
  /// Pays for oil that the caller has taken already, at `rate` money for 100 units. It needs no scene.
  static void SellProduct(float rate, double count);
};

}  // namespace Korvane::Gushmore
