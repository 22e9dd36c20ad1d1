#pragma once

#include <cstdint>

namespace Korvane::Gushmore {

/// The skip-extraction items of the big oil event.
class PlayerState final {
 public:
  static std::int64_t GetSkipExtractItems();
  /// Broadcasts `OIL_EVENT_SKIP_EXTRACT` with whole numbers as `UPDATED_VALUE` and `CHANGE_VALUE`.
  static void AppendSkipExtractItems(std::int64_t count);
};

}  // namespace Korvane::Gushmore
