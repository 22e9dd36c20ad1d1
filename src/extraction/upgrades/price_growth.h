#pragma once

#include <cmath>
#include <cstdint>

namespace Korvane::Gushmore {

/// The factor by which `purchases` purchases of an upgrade have raised its price.
inline double PriceGrowth(std::int64_t purchases) { return std::pow(1.2, static_cast<double>(purchases)); }

}  // namespace Korvane::Gushmore
