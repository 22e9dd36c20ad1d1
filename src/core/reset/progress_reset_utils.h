#pragma once

#include <cstdint>

namespace Korvane::Gushmore {

/// Starting over in exchange for a lasting income multiplier.
class ProgressResetUtils final {
 public:
  static std::int64_t GetRestarts();
  static void AppendRestarts();
  static int GetCurrentMultiplier();
  /// What the multiplier would be after one more reset.
  static int GetNextMultiplier();

  static bool CanReset();
  static void ResetProgress();
};

}  // namespace Korvane::Gushmore
