#pragma once

#include <cstdint>

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The screens whose openings are counted. The names are saved.
GUSHMORE_ENUM(VisitType, NONE, PREM_SHOP)

/// How often a screen has been opened.
class VisitorHandler final {
 public:
  static std::int64_t GetVisitsCount(VisitType type);
  /// Adds one and returns the new count.
  static std::int64_t AppendVisitsCount(VisitType type);
};

}  // namespace Korvane::Gushmore
