/*
 * Reads and raises saved counts, taking a negative row as 0.
 */
#include "core/wallet/saved_count.h"

#include <algorithm>

#include "core/save/abstract_data_helper.h"

namespace Korvane::Gushmore {

std::int64_t SavedCount::Get(const AbstractDataHelper& store, std::string_view key) {
  return std::max<std::int64_t>(store.GetLong(key), 0);
}

std::int64_t SavedCount::Append(AbstractDataHelper& store, std::string_view key, std::int64_t count, std::int64_t min) {
  // Repairs the row first: adding 3 to a stored -7 then gives 3, not -4.
  if (store.GetLong(key) < 0) store.SetLong(key, 0);
  return store.AppendLong(key, count, min);
}

}  // namespace Korvane::Gushmore
