/*
 * Turns the driver's command line into a DriverCommand. AddDriverOptions only declares the
 * options. The values arrive later, while CLI11 parses, and callbacks check them and write them
 * through references into the command. A value that fails its check throws a ValidationError that
 * carries the option's name. The gallery folder is the only thing made on disk here, in the final
 * callback.
 */
#include "driver/driver_command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "app/command_line.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kMinutesPerDay = 24 * 60;

// Reads the fields with sscanf and then tests the result twice, since sscanf alone accepts a text
// that only begins well and fields that no calendar has.
Ticks ParseInstant(const std::string& text) {
  DateTime time;
  int length = 0;
  std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &time.year, &time.month, &time.day, &time.hour, &time.minute,
              &time.second, &length);
  // %n stores the number of characters read only once the closing Z has matched, so a text that
  // breaks off earlier leaves length at 0. A length other than the text's own means that something
  // follows the Z. The round trip through ticks refuses fields that do not come back as they were
  // written.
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
  // from_chars takes no leading space and no plus, and a minus only for a signed type. So "-1"
  // fails here as a seed, while "-5" for the monkey is read as a number and then refused by
  // `least`. "12x" stops before the end, an empty text is an error, and too large a number is out
  // of range.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < least) {
    throw CLI::ValidationError(option, Format("expected a whole number from {} to {}, not '{}'", std::to_string(least),
                                              std::to_string(std::numeric_limits<Number>::max()), text));
  }
  return value;
}

std::string TheLanguages() {
  return Concat("one of the game's languages (", Join(Localization::Languages(), ", "), ")");
}

// A language the game lacks would play in English without a word.
std::string ParseLanguage(const std::string& text) {
  // The comparison is exact, so the case of the letters counts.
  if (std::ranges::count(Localization::Languages(), text) == 0) {
    throw CLI::ValidationError("--language", Format("expected {}, not '{}'", TheLanguages(), text));
  }
  return text;
}

// Made before the first picture, so that a file in its way stops the gallery rather than failing each picture, but
// only once the whole command line is taken.
void MakeGalleryFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The error code keeps create_directories from throwing. The second test catches a path that
  // exists but is no folder where no error was reported, which is why the message has a text of
  // its own for that case.
  if (error || !std::filesystem::is_directory(folder)) {
    throw CLI::ValidationError(
        "--gallery", Format("cannot make the folder {}: {}", folder, error ? error.message() : "a file is in its way"));
  }
}

}  // namespace

// The callbacks hold references to `command` and its options, so it must outlive the parsing of
// `commandLine`.
void AddDriverOptions(CLI::App& commandLine, DriverCommand& command) {
  DriverOptions& options = command.options;
  // Goes before the lookup of --data-dir below: that option is not declared in this function, and
  // CLI11 throws when asked for one that it does not know.
  AddLaunchOptions(commandLine, options.launch, command.size);
  commandLine.add_option_function<std::string>(
      "--now", [&](const std::string& text) { options.now = ParseInstant(text); },
      "The UTC clock at launch, such as 2030-06-01T12:00:00Z");
  commandLine.add_option("--utc-offset", options.utcOffsetMinutes, "Local time less UTC, in minutes")
      ->check(CLI::Range(-kMinutesPerDay, kMinutesPerDay));
  commandLine.add_option_function<std::string>(
      "--seed", [&](const std::string& text) { options.launch.seed = ParseWhole<std::uint64_t>("--seed", text, 0); },
      "The seed of all chance");
  commandLine.add_option_function<std::string>(
      "--language", [&](const std::string& text) { options.launch.language = ParseLanguage(text); },
      Concat("The device's language, ", TheLanguages()));
  CLI::Option* const preset = commandLine.add_option_function<std::string>(
      "--preset",
      [&](const std::string& name) {
        // An empty preset stands for a first run, so an empty value would pass for an option that
        // was not given.
        if (name.empty()) throw CLI::ValidationError("--preset", "expected early, mid or late, not an empty text");
        options.preset = name;
      },
      "The saved game to start from: early, mid or late");
  CLI::Option* const gallery = commandLine.add_option_function<std::string>(
      "--gallery",
      [&](const std::string& folder) {
        // An empty folder name means that no gallery is wanted, here in the final callback too, so
        // it cannot be taken as a value.
        if (folder.empty()) throw CLI::ValidationError("--gallery", "expected a folder, not an empty text");
        command.gallery = folder;
      },
      "Photograph every scene and dialog into this folder");
  commandLine.add_option("--only", command.filter, "Limit the gallery to the names that contain this")->needs(gallery);
  CLI::Option* const monkey = commandLine.add_option_function<std::string>(
      "--monkey",
      [&](const std::string& text) { command.monkeyInputs = ParseWhole<std::int64_t>("--monkey", text, 1); },
      "Play so many random inputs instead of reading commands");
  commandLine.add_flag("--hostile", command.hostile, "Let the monkey spoil saved values too")->needs(monkey);
  // The gallery plays in folders of its own, from the saved games that each picture needs.
  gallery->excludes(commandLine.get_option("--data-dir"))->excludes(monkey)->excludes(preset);
  commandLine.final_callback([&] {
    if (!command.gallery.empty()) MakeGalleryFolder(command.gallery);
  });
}

}  // namespace Korvane::Gushmore
