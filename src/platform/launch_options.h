#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/launcher.h"

namespace Korvane::Gushmore {

/// What whoever starts a game decides about it.
struct LaunchOptions {
  std::filesystem::path dataFolder;
  /// Laid over the shipped settings in place of the data folder's settings.json.
  std::filesystem::path settingsFile;
  std::uint64_t seed = 1;
  bool developer = false;
  /// Stands in for the system's language.
  std::optional<std::string> language;
  /// For the driver and the tests: no sound card, and no network but loopback.
  bool isolated = false;
  ProgramLauncher launcher = LaunchProgram;
};

}  // namespace Korvane::Gushmore
