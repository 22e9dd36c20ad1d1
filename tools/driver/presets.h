#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Korvane::Gushmore {

/// Prepared saved games. "mid" builds on "early", and "late" on "mid"; each feature adds its own share in a file
/// under `tools/driver/presets/`:
///
///     const bool kMid = Presets::Add("mid", [] { MineUtils::AddPicks(10); });
///
/// A step runs with the save, the preferences, the clock and the platform at hand, but without a scene.
class Presets {
 public:
  using Step = std::function<void()>;

  /// Adds a step to a preset, which need not be known yet. Steps run in the order of their files' names.
  static bool Add(const std::string& preset, Step step);
  /// Makes a preset start from all the steps of another.
  static bool Extend(const std::string& preset, const std::string& base);

  static bool Exists(const std::string& preset);
  static void Apply(const std::string& preset);
};

}  // namespace Korvane::Gushmore
