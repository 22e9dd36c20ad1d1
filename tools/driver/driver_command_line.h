#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "driver/driver.h"

namespace CLI {
class App;
}

namespace Korvane::Gushmore {

/// What the driver's command line asks for.
struct DriverCommand {
  DriverOptions options;
  std::optional<Vec2> size;
  std::string gallery;
  std::string filter;
  /// None reads commands instead.
  std::int64_t monkeyInputs = 0;
  bool hostile = false;
};

/// Declares the driver's options, the game's own among them. A value that an option cannot use is refused as the
/// command line is parsed, by a `CLI::ValidationError` that names the option, and so is an option that another given
/// with it would leave unused, by a `CLI::ParseError` that names both.
void AddDriverOptions(CLI::App& commandLine, DriverCommand& command);

}  // namespace Korvane::Gushmore
