/*
 * Parses the command line, fills in the data folder and the seed, and plays until the game ends.
 * An exception becomes a line on the error stream and a failing exit code.
 */
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

#include "app/command_line.h"
#include "app/desktop_app.h"
#include "platform/files/data_folder.h"

int main(int argc, char** argv) {
  using namespace Korvane::Gushmore;
  LaunchOptions options;
  std::optional<Vec2> size;
  CLI::App commandLine("Gushmore, an idle game about oil. The saved game is in $XDG_DATA_HOME/gushmore.", "gushmore");
  AddLaunchOptions(commandLine, options, size);
  // The macro returns from here by itself after a bad option, --help or --version, so no window
  // opens then.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    if (options.dataFolder.empty()) options.dataFolder = LockedDataFolder::DefaultPath();
    options.seed = std::random_device()();
    DesktopApp(options, size).Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "gushmore: " << failure.what() << '\n';
    // Started from a menu, the game has no terminal to say it in.
    if (argc == 1 && isatty(STDERR_FILENO) == 0) LaunchProgram({"notify-send", "--", "Gushmore", failure.what()});
    return EXIT_FAILURE;
  }
}
