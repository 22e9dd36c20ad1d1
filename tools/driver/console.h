#pragma once

#include <iosfwd>

#include "driver/driver.h"

namespace Korvane::Gushmore {

/// Answers each line of commands with a line of JSON until `quit` or the end of input, then quits the game.
/// True only if every command was carried out and no error was logged. docs/driver.md lists the commands.
bool RunConsole(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace Korvane::Gushmore
