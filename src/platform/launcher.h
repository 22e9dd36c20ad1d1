#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Korvane::Gushmore {

/// Starts a program, given as its name and arguments, without waiting for it. False when it cannot be started.
using ProgramLauncher = std::function<bool(std::vector<std::string> command)>;

/// The real launcher. No shell sees the arguments.
bool LaunchProgram(std::vector<std::string> command);

}  // namespace Korvane::Gushmore
