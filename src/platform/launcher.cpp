/*
 * Starts a program by way of posix_spawnp, which looks its name up in PATH, and reports only
 * whether it started.
 */
#include "platform/launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace Korvane::Gushmore {

bool LaunchProgram(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  // An ended child stays a zombie until someone waits for it; the thread does so without holding
  // up the caller.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace Korvane::Gushmore
