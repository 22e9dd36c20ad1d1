#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "platform/launch_options.h"

namespace CLI {
class App;
}

namespace Korvane::Gushmore {

/// Adds the options that the game and the driver share: --data-dir, --settings, --size, --dev and --version.
void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options, std::optional<Vec2>& size);

}  // namespace Korvane::Gushmore
