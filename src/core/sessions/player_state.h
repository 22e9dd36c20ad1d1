#pragma once

#include <cstdint>

namespace Korvane::Gushmore {

/// The skip-extraction items of the big oil event.
class PlayerState final {
 public:
  static std::int64_t GetSkipExtractItems();
  /// Broadcasts `OIL_EVENT_SKIP_EXTRACT` with whole numbers: `UPDATED_VALUE`, `CHANGE_VALUE` and a `DELAY_VALUE` of 0.
  static void AppendSkipExtractItems(std::int64_t count);
};

}  // namespace Korvane::Gushmore
