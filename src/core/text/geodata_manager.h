#pragma once

namespace Korvane::Gushmore {

/// Guesses where the device is.
class GeodataManager final {
 public:
  /// The device is offline and set to Chinese, so the store is taken to be out of reach.
  static bool IsChina();
};

}  // namespace Korvane::Gushmore
