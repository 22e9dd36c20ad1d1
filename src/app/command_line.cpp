/*
 * Registers the shared launch options on a CLI11 parser, with callbacks that write straight into
 * the caller's variables. They are filled in only when the parser runs, so both the options and
 * the size must still exist then. A value that a callback turns down ends the parse with a
 * validation error.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "platform/version.h"
#include "platform/window/viewport.h"

namespace Korvane::Gushmore {

void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options, std::optional<Vec2>& size) {
  const auto add = [&](const char* name, const char* value, const char* help,
                       const std::function<void(const std::string&)>& take) {
    commandLine.add_option_function(name, take, help)->type_name(value);
  };
  // An unset variable in a launcher's `--data-dir "$DIR"` must not open the player's own saved game.
  const auto path = [](const char* name, std::filesystem::path& into) {
    return [name, &into](const std::string& text) {
      if (text.empty()) throw CLI::ValidationError(name, "expected a path, not an empty text");
      into = text;
    };
  };
  add("--data-dir", "DIR", "The folder of the saved game", path("--data-dir", options.dataFolder));
  add("--settings", "FILE", "Settings to use in place of the data folder's settings.json",
      path("--settings", options.settingsFile));
  add("--size", "WxH", "The size in pixels, such as 720x1280", [&](const std::string& text) {
    // A malformed text leaves the size empty, just as an absent option does, and only the error
    // below tells the two apart.
    size = ParsePixelSize(text);
    if (!size) throw CLI::ValidationError("--size", "expected a size such as 720x1280");
  });
  commandLine.add_flag("--dev", options.developer, "Switch on the developer panel");
  commandLine.set_version_flag("--version", std::string("Gushmore ") + GameVersion());
}

}  // namespace Korvane::Gushmore
