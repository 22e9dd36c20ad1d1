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
  add("--data-dir", "DIR", "The folder of the saved game", [&](const std::string& path) { options.dataFolder = path; });
  add("--settings", "FILE", "Settings to use in place of the data folder's settings.json",
      [&](const std::string& path) { options.settingsFile = path; });
  add("--size", "WxH", "The size in pixels, such as 720x1280", [&](const std::string& text) {
    size = ParsePixelSize(text);
    if (!size) throw CLI::ValidationError("--size", "expected a size such as 720x1280");
  });
  commandLine.add_flag("--dev", options.developer, "Switch on the developer panel");
  commandLine.set_version_flag("--version", std::string("Gushmore ") + GameVersion());
}

}  // namespace Korvane::Gushmore
