/*
 * Reads the command line and runs the game without a window in one of three ways: writing gallery
 * pictures, letting a random player loose, or obeying commands from standard input. Each way
 * returns whether it went without faults, and that becomes the exit status. Standard exceptions
 * thrown on the way are printed to the error stream and also end in failure.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "driver/console.h"
#include "driver/driver_command_line.h"
#include "driver/gallery.h"
#include "driver/monkey.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace Korvane::Gushmore {
namespace {

bool WriteGallery(const std::string& folder, const DriverOptions& options, const std::string& filter) {
  Log::SetLevel(Log::Level::Warning);
  const std::vector<std::string> faults = Gallery::Write(folder, options, filter);
  for (const std::string& fault : faults) std::cerr << "gallery: " << fault << '\n';
  return faults.empty();
}

bool PlayMonkey(Driver& driver, std::uint64_t seed, std::int64_t inputs, bool hostile) {
  Monkey monkey(driver, seed, hostile);
  // The report is a reference obtained from the monkey, so the monkey has to stay alive until the
  // printing is done.
  const MonkeyReport& report = monkey.Play(inputs);
  for (const std::string& fault : report.faults) std::cout << "fault: " << fault << '\n';
  std::cout << Format("{} inputs, {} faults, {} screens: {}", report.inputs, report.faults.size(),
                      report.screens.size(), Join({report.screens.begin(), report.screens.end()}, " "))
            << std::endl;
  return report.faults.empty();
}

bool Drive(const DriverOptions& options, std::int64_t monkeyInputs, bool hostile) {
  // Checked before a driver is created, so a missing folder ends the run before any launch.
  if (options.launch.dataFolder.empty()) throw DriverError("--data-dir or --gallery is required");
  Driver driver;
  driver.Launch(options);
  // Zero or a negative number of inputs selects the console.
  if (monkeyInputs > 0) return PlayMonkey(driver, options.launch.seed, monkeyInputs, hostile);
  return RunConsole(driver, std::cin, std::cout);
}

}  // namespace
}  // namespace Korvane::Gushmore

int main(int argc, char** argv) {
  using namespace Korvane::Gushmore;
  DriverCommand command;
  CLI::App commandLine("Plays Gushmore without a window, by commands on standard input: see docs/driver.md.");
  AddDriverOptions(commandLine, command);
  // On a parsing error or a request for help this macro returns from main with the parser's own
  // exit code, so the lines below see only a fully parsed command.
  CLI11_PARSE(commandLine, argc, argv);
  DriverOptions& options = command.options;
  // The size is optional on the command line; when it is absent, the default already in the
  // options stays.
  options.size = command.size.value_or(options.size);

  try {
    // A gallery folder takes precedence: with one given, the monkey settings are not looked at.
    const bool clean = command.gallery.empty() ? Drive(options, command.monkeyInputs, command.hostile)
                                               : WriteGallery(command.gallery, options, command.filter);
    return clean ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    std::cerr << "gushmore-drive: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
