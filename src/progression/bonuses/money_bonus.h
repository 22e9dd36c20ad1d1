#pragma once

#include <cstdint>

namespace Korvane::Gushmore {

/// The one-off money bonus.
class MoneyBonus final {
 public:
  /// Follows the prices of the cheapest upgrades.
  static std::int64_t Amount();
};

}  // namespace Korvane::Gushmore
