/*
 * Runs the chosen benchmark sections one after another, each in a forked child, and exits with
 * failure if a child failed. The environment and the output buffering are set up first, because
 * the children inherit them.
 */
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "bench/sections.h"
#include "engine/base/log.h"

namespace Korvane::Gushmore {
namespace {

struct Section {
  // Also the word that selects the section on the command line.
  const char* name;
  const char* title;
  void (*measure)();
};

constexpr Section kSections[] = {
    {"frames", "the busiest scenes", MeasureFrames},
    {"launch", "from starting the program to its first frame", MeasureLaunch},
    {"scenes", "from the request to the first whole picture", MeasureScenes},
    {"dialogs", "from the tap to the first whole picture, for each dialog of the gallery", MeasureDialogs},
    {"memory", "above an empty window, in an hour of play through all scenes", MeasureMemory},
    {"minimised", "the real loop, with sound", MeasureMinimised},
    {"driver", "playing without drawing", MeasureDriver},
    {"saving", "500 changed rows", MeasureSaving},
};

/// In a child process, so that no section warms a cache or grows the heap for the next.
bool Run(const Section& section) {
  // The flush matters: text still buffered at the fork would be copied into the child and printed
  // twice.
  std::cout << section.name << ": " << section.title << std::endl;
  const pid_t child = fork();
  if (child == 0) {
    try {
      section.measure();
    } catch (const std::exception& failure) {
      // The exception becomes a logged error, which the exit code below then reports.
      Log::Error("{}", failure.what());
    }
    // The child has to end here, or it would return to the loop in main and run the remaining
    // sections too.
    std::exit(Log::TakeErrors().empty() ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  // A status of zero means a normal exit with success, so a child killed by a signal fails too, as
  // does a fork that returns -1.
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace
}  // namespace Korvane::Gushmore

int main(int argc, char** argv) {
  using namespace Korvane::Gushmore;
  std::vector<std::string> names;
  for (const Section& section : kSections) names.emplace_back(section.name);
  std::vector<std::string> chosen;
  CLI::App commandLine("Measures Gushmore against its targets. A missed target is printed, and is no failure.");
  commandLine.add_option("sections", chosen, "All by default")->check(CLI::IsMember(names));
  CLI11_PARSE(commandLine, argc, argv);

  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Log::SetLevel(Log::Level::Warning);
  bool ran = true;
  for (const Section& section : kSections) {
    // Using &= still runs the sections after a failed one. They run in the order of the table, and
    // once each even if named twice.
    if (chosen.empty() || std::ranges::count(chosen, section.name) > 0) ran &= Run(section);
  }
  return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}
