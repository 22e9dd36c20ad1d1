#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/format.h"

/// The log, on standard error; safe on any thread. Formats are those of `Format`.
///
/// An error means a defect in the game and fails the test or the driver run that sees it. What goes wrong
/// outside the game (no network, a damaged file) is a warning.
namespace Korvane::Gushmore::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& message);
/// Lines below this level are not printed.
void SetLevel(Level level);
/// The errors logged since the last call.
std::vector<std::string> TakeErrors();

/// A value that came from a file or a server, for a message: in quotes, its start alone when it is long, and with its
/// control characters escaped, so that it can neither flood the log nor begin a line of its own.
std::string Quoted(std::string_view value);

template <class... Args>
void Info(std::string_view format, const Args&... args) {
  Write(Level::Info, Format(format, args...));
}

template <class... Args>
void Warning(std::string_view format, const Args&... args) {
  Write(Level::Warning, Format(format, args...));
}

template <class... Args>
void Error(std::string_view format, const Args&... args) {
  Write(Level::Error, Format(format, args...));
}

}  // namespace Korvane::Gushmore::Log
