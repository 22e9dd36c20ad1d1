#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace Korvane::Gushmore {

class AbstractDataHelper;

/// A saved count of what the player has bought, won, been given or made, which a damaged row can leave below 0.
class SavedCount final {
 public:
  /// A count below 0 reads as none.
  static std::int64_t Get(const AbstractDataHelper& store, std::string_view key);
  /// Adds to the count as it reads, so that nothing added is lost in a damaged row, and returns the new count.
  static std::int64_t Append(AbstractDataHelper& store, std::string_view key, std::int64_t count,
                             std::int64_t min = std::numeric_limits<std::int64_t>::min());
};

}  // namespace Korvane::Gushmore
