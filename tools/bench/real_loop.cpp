/*
 * Measures the game in its real main loop instead of stepping it frame by frame. The launch
 * section starts the program as a process of its own and stops the clock when its error output
 * announces the first frame. The minimised section runs the app in this process while a second
 * thread posts window events and compares processor time with wall time. Both start from a saved
 * game that a driver has written to a temporary folder.
 */
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/desktop_app.h"
#include "bench/measuring.h"
#include "bench/sections.h"
#include "driver/driver.h"
#include "platform/files/files.h"
#include "support/temp_folder.h"

namespace Korvane::Gushmore {
namespace {

using namespace std::chrono_literals;

/// Leaves a finished game in the folder, with settings that keep it off the network.
void WriteSavedGame(const TempFolder& folder) {
  if (!WriteFileAtomically(folder / "settings.json", R"({"time_server_url": ""})")) throw DriverError("cannot write");
  DriverOptions options{.preset = "late", .now = SystemClock().UtcTicks()};
  options.launch.dataFolder = folder.Path();
  // The driver lives for this one statement, and its destructor quits the game, so the next game
  // finds the folder released.
  Driver().Launch(options);
}

// The text is gathered over all reads because the message may arrive in pieces. End of output or a
// read error gives false.
bool ReadUntil(int descriptor, const std::string& wanted) {
  std::string text;
  while (text.find(wanted) == std::string::npos) {
    std::array<char, 256> bytes{};
    const ssize_t count = read(descriptor, bytes.data(), bytes.size());
    if (count <= 0) return false;
    text.append(bytes.data(), static_cast<std::size_t>(count));
  }
  return true;
}

double TimeLaunch(const TempFolder& folder) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("gushmore");
  const char* arguments[] = {program.c_str(), "--size", "540x960", "--data-dir", folder.Path().c_str(), nullptr};
  int log[2];
  if (pipe(log) != 0) throw DriverError("cannot make a pipe");
  posix_spawn_file_actions_t redirection;
  posix_spawn_file_actions_init(&redirection);
  posix_spawn_file_actions_adddup2(&redirection, log[1], STDERR_FILENO);

  const Stopwatch watch;
  pid_t game = 0;
  const bool started =
      posix_spawn(&game, program.c_str(), &redirection, nullptr, const_cast<char**>(arguments), environ) == 0;
  // This process must give up its own writing end first. Otherwise a game that dies early would
  // bring no end of output, and the read below would wait for good.
  close(log[1]);
  const bool shown = started && ReadUntil(log[0], DesktopApp::kFirstFrameMessage);
  const double elapsed = watch.Elapsed();

  if (started) {
    kill(game, SIGTERM);
    // Waiting for the process to end keeps two launches from overlapping in the same folder.
    waitpid(game, nullptr, 0);
  }
  close(log[0]);
  posix_spawn_file_actions_destroy(&redirection);
  if (!shown) throw DriverError(program.string() + " showed no frame");
  return elapsed;
}

// SDL copies the event into its queue, so the address of the parameter is enough.
void Post(SDL_Event event) { SDL_PushEvent(&event); }

}  // namespace

void MeasureLaunch() {
  constexpr std::size_t kLaunches = 7;
  const TempFolder folder;
  WriteSavedGame(folder);
  std::vector<double> times;
  while (times.size() < kLaunches) times.push_back(TimeLaunch(folder));
  Report("median of seven", Median(times), "ms", 500);
  // A share of 1 is the value that no sample exceeds, which is the maximum.
  Report("slowest", Percentile(times, 1), "ms", 500);
}

void MeasureMinimised() {
  const TempFolder folder;
  WriteSavedGame(folder);
  DesktopApp app({.dataFolder = folder.Path()}, Vec2{540, 960});
  // The thread is declared after the app, so it is joined before the app is destroyed.
  const std::jthread player([] {
    std::this_thread::sleep_for(5s);
    Post({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    std::this_thread::sleep_for(1s);
    const Stopwatch wall;
    const Stopwatch process(Stopwatch::Kind::ProcessProcessor);
    std::this_thread::sleep_for(5s);
    // Over five seconds, 25 ms of processor time would be 0.5 %, and the limit of 1 % allows 50
    // ms.
    Report("share of one core", 100 * process.Elapsed() / wall.Elapsed(), "%", 1);
    Post({.type = SDL_QUIT});
  });
  app.Run();
}

}  // namespace Korvane::Gushmore
