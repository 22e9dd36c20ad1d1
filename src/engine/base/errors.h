#pragma once

#include <stdexcept>

namespace Korvane::Gushmore {

/// The game cannot start. Unlike other exceptions it passes through hooks, and its message is meant for the player.
class StartupError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A content file is wrong; the message starts with its file and line.
class ContentError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Korvane::Gushmore
