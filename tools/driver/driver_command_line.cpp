#include "driver/driver_command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "app/command_line.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kMinutesPerDay = 24 * 60;

Ticks ParseInstant(const std::string& text) {
  DateTime time;
  int length = 0;
  std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &time.year, &time.month, &time.day, &time.hour, &time.minute,
              &time.second, &length);
  if (length == 0 || length != std::ssize(text) || DateTime::FromTicks(time.ToTicks()) != time) {
    throw CLI::ValidationError("--now", "expected an instant such as 2030-06-01T12:00:00Z");
  }
  return time.ToTicks();
}

// Only the digits of a number in range: a sign or an overflow would give two seeds one game.
template <class Number>
Number ParseWhole(const char* option, const std::string& text, Number least) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < least) {
    throw CLI::ValidationError(option, Format("expected a whole number from {} to {}, not '{}'", std::to_string(least),
                                              std::to_string(std::numeric_limits<Number>::max()), text));
  }
  return value;
}

// Made at once, so that a file in its way stops the gallery before the first picture rather than failing each.
void MakeGalleryFolder(const std::string& folder) {
  if (folder.empty()) throw CLI::ValidationError("--gallery", "expected a folder, not an empty text");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) {
    throw CLI::ValidationError(
        "--gallery", Format("cannot make the folder {}: {}", folder, error ? error.message() : "a file is in its way"));
  }
}

}  // namespace

void AddDriverOptions(CLI::App& commandLine, DriverCommand& command) {
  DriverOptions& options = command.options;
  AddLaunchOptions(commandLine, options.launch, command.size);
  commandLine.add_option_function<std::string>(
      "--now", [&](const std::string& text) { options.now = ParseInstant(text); },
      "The UTC clock at launch, such as 2030-06-01T12:00:00Z");
  commandLine.add_option("--utc-offset", options.utcOffsetMinutes, "Local time less UTC, in minutes")
      ->check(CLI::Range(-kMinutesPerDay, kMinutesPerDay));
  commandLine.add_option_function<std::string>(
      "--seed", [&](const std::string& text) { options.launch.seed = ParseWhole<std::uint64_t>("--seed", text, 0); },
      "The seed of all chance");
  commandLine.add_option("--language", *options.launch.language, "The device's language, such as en or ru");
  commandLine.add_option_function<std::string>(
      "--preset",
      [&](const std::string& name) {
        if (name.empty()) throw CLI::ValidationError("--preset", "expected early, mid or late, not an empty text");
        options.preset = name;
      },
      "The saved game to start from: early, mid or late");
  commandLine.add_option_function<std::string>(
      "--gallery",
      [&](const std::string& folder) {
        MakeGalleryFolder(folder);
        command.gallery = folder;
      },
      "Photograph every scene and dialog into this folder");
  commandLine.add_option("--only", command.filter, "Limit the gallery to the names that contain this");
  commandLine.add_option_function<std::string>(
      "--monkey",
      [&](const std::string& text) { command.monkeyInputs = ParseWhole<std::int64_t>("--monkey", text, 1); },
      "Play so many random inputs instead of reading commands");
  commandLine.add_flag("--hostile", command.hostile, "Let the monkey spoil saved values too");
}

}  // namespace Korvane::Gushmore
