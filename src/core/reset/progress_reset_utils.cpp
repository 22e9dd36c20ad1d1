#include "core/reset/progress_reset_utils.h"

#include <algorithm>

#include "core/boot/context.h"
#include "engine/base/numbers.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kRestarts = "ProgressResetUtils.RESTARTS";

int MultiplierAfter(std::int64_t restarts) {
  return restarts > 0 ? Saturate<int>(2.0 * static_cast<double>(restarts)) : 1;
}

}  // namespace

std::int64_t ProgressResetUtils::GetRestarts() {
  // A damaged count below 0 reads as no reset yet, so that the next reset still raises the multiplier.
  return std::max<std::int64_t>(Context::DataHelper().GetLong(kRestarts), 0);
}

void ProgressResetUtils::AppendRestarts() { Context::DataHelper().SetLong(kRestarts, SaturatingAdd(GetRestarts(), 1)); }

int ProgressResetUtils::GetCurrentMultiplier() { return MultiplierAfter(GetRestarts()); }

int ProgressResetUtils::GetNextMultiplier() { return MultiplierAfter(SaturatingAdd(GetRestarts(), 1)); }

}  // namespace Korvane::Gushmore
