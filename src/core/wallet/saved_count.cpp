#include "core/wallet/saved_count.h"

#include <algorithm>

#include "core/boot/context.h"

namespace Korvane::Gushmore {

std::int64_t SavedCount::Get(std::string_view key) {
  return std::max<std::int64_t>(Context::DataHelper().GetLong(key), 0);
}

std::int64_t SavedCount::Append(std::string_view key, std::int64_t count, std::int64_t min) {
  AbstractDataHelper& store = Context::DataHelper();
  if (store.GetLong(key) < 0) store.SetLong(key, 0);
  return store.AppendLong(key, count, min);
}

}  // namespace Korvane::Gushmore
