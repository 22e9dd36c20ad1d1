#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "app/command_line.h"
#include "driver/console.h"
#include "driver/gallery.h"
#include "driver/monkey.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace Korvane::Gushmore {
namespace {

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

bool WriteGallery(const std::string& folder, const DriverOptions& options, const std::string& filter) {
  Log::SetLevel(Log::Level::Warning);
  const std::vector<std::string> faults = Gallery::Write(folder, options, filter);
  for (const std::string& fault : faults) std::cerr << "gallery: " << fault << '\n';
  return faults.empty();
}

bool PlayMonkey(Driver& driver, std::uint64_t seed, std::int64_t inputs, bool hostile) {
  Monkey monkey(driver, seed, hostile);
  const MonkeyReport& report = monkey.Play(inputs);
  for (const std::string& fault : report.faults) std::cout << "fault: " << fault << '\n';
  std::cout << Format("{} inputs, {} faults, {} screens: {}", report.inputs, report.faults.size(),
                      report.screens.size(), Join({report.screens.begin(), report.screens.end()}, " "))
            << std::endl;
  return report.faults.empty();
}

bool Drive(const DriverOptions& options, std::int64_t monkeyInputs, bool hostile) {
  if (options.launch.dataFolder.empty()) throw DriverError("--data-dir or --gallery is required");
  Driver driver;
  driver.Launch(options);
  if (monkeyInputs > 0) return PlayMonkey(driver, options.launch.seed, monkeyInputs, hostile);
  return RunConsole(driver, std::cin, std::cout);
}

}  // namespace
}  // namespace Korvane::Gushmore

int main(int argc, char** argv) {
  using namespace Korvane::Gushmore;
  constexpr int kMinutesPerDay = 24 * 60;
  DriverOptions options;
  std::optional<Vec2> size;
  std::string gallery;
  std::string filter;
  std::int64_t monkeyInputs = 0;
  bool hostile = false;

  CLI::App commandLine("Plays Gushmore without a window, by commands on standard input: see docs/driver.md.");
  AddLaunchOptions(commandLine, options.launch, size);
  commandLine.add_option_function<std::string>(
      "--now", [&](const std::string& text) { options.now = ParseInstant(text); },
      "The UTC clock at launch, such as 2030-06-01T12:00:00Z");
  commandLine.add_option("--utc-offset", options.utcOffsetMinutes, "Local time less UTC, in minutes")
      ->check(CLI::Range(-kMinutesPerDay, kMinutesPerDay));
  commandLine.add_option("--seed", options.launch.seed, "The seed of all chance");
  commandLine.add_option("--language", *options.launch.language, "The device's language, such as en or ru");
  commandLine.add_option("--preset", options.preset, "The saved game to start from: early, mid or late");
  commandLine.add_option("--gallery", gallery, "Photograph every scene and dialog into this folder");
  commandLine.add_option("--only", filter, "Limit the gallery to the names that contain this");
  commandLine.add_option("--monkey", monkeyInputs, "Play so many random inputs instead of reading commands");
  commandLine.add_flag("--hostile", hostile, "Let the monkey spoil saved values too");
  CLI11_PARSE(commandLine, argc, argv);
  options.size = size.value_or(options.size);

  try {
    return (gallery.empty() ? Drive(options, monkeyInputs, hostile) : WriteGallery(gallery, options, filter))
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    std::cerr << "gushmore-drive: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
